"""The town every mission is played in ("City/Town").

X runs east, Z north. Four roads each way cross a 160 m square; between them
lie 5 x 5 cells of pavement with buildings, a park in the middle and three
open lots. Traffic keeps to the right: a lane is 2 m to the right of a road's
centre line in the direction of travel.

Every mission scene builds the whole town, so it is made of few objects: a
piece that shares its centre with another is a second Visual on it (see
`topping`), and nothing only groups but the lanes, which scenes find by path.
"""

from mission_content.content import SEA, box, comp, obj, topping, visual
from mission_content.props import street_light, tree
from seeded import Lcg

ROADS = [-60, -20, 20, 60]  # centre lines, both ways
ROAD_WIDTH = 8
CITY_HALF = 80
GROUND_HALF = 100
CELLS = [(-80, -64), (-56, -24), (-16, 16), (24, 56), (64, 80)]  # between the roads
INSET = 2.5  # pavement between a cell's edge and its buildings

# Cells with a purpose of their own, by (column west to east, row south to north).
PARK = (2, 2)
LOTS = {(4, 4): "North-east lot", (0, 4): "North-west lot", (4, 0): "South-east yard"}
LANDMARKS = {
    (3, 3): ("Hospital", [0.94, 0.94, 0.92, 1], 14),
    (1, 3): ("School", [0.93, 0.75, 0.3, 1], 10),
    (1, 1): ("Police station", [0.35, 0.45, 0.72, 1], 12),
    (1, 2): ("Shop", [0.72, 0.3, 0.28, 1], 7),
}

# The traffic loops: the ring road anticlockwise, the inner square clockwise,
# each in its right-hand lane, the points at a car's centre height.
CAR_HEIGHT = 0.75
TRAFFIC_LOOPS = [
    [(-62, -62), (62, -62), (62, 62), (-62, 62)],
    [(-18, -18), (-18, 18), (18, 18), (18, -18)],
]
LANE = "Town/Lanes/path[{}]"  # where a scene finds loop n

GRASS = [0.36, 0.58, 0.3, 1]
ASPHALT = [0.22, 0.23, 0.25, 1]
PAVEMENT = [0.72, 0.72, 0.7, 1]
LOT = [0.3, 0.3, 0.32, 1]
BUILDING_COLOURS = [
    [0.78, 0.62, 0.48, 1], [0.62, 0.64, 0.7, 1], [0.84, 0.8, 0.68, 1],
    [0.56, 0.4, 0.34, 1], [0.7, 0.74, 0.66, 1], [0.5, 0.55, 0.62, 1],
]


def town():
    return obj("Town", children=[
        ground(),
        *roads(),
        obj("Blocks", pavement(), children=blocks()),
        *street_lights(),
        *tree_belt(),
        *edges(),
        obj("Lanes", children=[
            obj(f"path[{n}]", comp("TrafficPath", points=[[x, CAR_HEIGHT, z] for x, z in loop]))
            for n, loop in enumerate(TRAFFIC_LOOPS)]),
    ])


def ground():
    size = [2 * GROUND_HALF, 1, 2 * GROUND_HALF]
    return obj("Ground", visual("box", size, GRASS), box(size), position=[0, -0.5, 0])


def pavement():
    """One slab under the whole town, the roads, park and lots drawn over it;
    its lower half is in the ground."""
    span = 2 * CITY_HALF
    return visual("box", [span, 0.04, span], PAVEMENT)


# The asphalt's height over the pavement, and its centre line's paint over it.
ROAD_Y, ROAD_THICKNESS, PAINT_RISE = 0.03, 0.02, 0.01
PAINT = [0.93, 0.93, 0.88, 1]
LINE_WIDTH = 0.25


def roads():
    """Flat asphalt, nothing to collide with; the north-south roads a hair
    higher where they cross."""
    return [road(f"Road {axis}{r}", r, axis == "x") for r in ROADS for axis in "zx"]


def road(name, at, north_south):
    """A road along X at z = `at`, or along Z at x = `at`. Its centre line
    runs in one piece from crossing to crossing; the middle piece shares the
    road's centre, so the road carries it."""
    def along(v):  # a vector (x, y, z) for a road along X, turned for one along Z
        return [v[2], v[1], v[0]] if north_south else list(v)

    # (middle, length) of each piece, one per cell, 2 m short of its ends
    pieces = [((a + b) / 2, b - a - 4) for a, b in CELLS]
    middle = next(length for centre, length in pieces if centre == 0)
    line = along([middle, 0, LINE_WIDTH])
    span = 2 * CITY_HALF
    return obj(name, visual("box", along([span, ROAD_THICKNESS, ROAD_WIDTH]), ASPHALT),
               topping("box", line[0], line[2], ROAD_THICKNESS, PAINT_RISE, PAINT),
               position=along([0, ROAD_Y + (0.002 if north_south else 0), at]),
               children=[obj(f"centre line {n + 1}",
                             visual("box", along([length, 2 * PAINT_RISE, LINE_WIDTH]), PAINT),
                             position=along([centre, PAINT_RISE, 0]))
                         for n, (centre, length) in enumerate(p for p in pieces if p[0] != 0)])


def blocks():
    """The cells on the pavement: the park, the lots, the buildings."""
    rng = Lcg(2026)
    out, count = [], 0
    for i, (x0, x1) in enumerate(CELLS):
        for j, (z0, z1) in enumerate(CELLS):
            centre = [(x0 + x1) / 2, 0.02, (z0 + z1) / 2]
            size = [x1 - x0, 0.04, z1 - z0]
            if (i, j) == PARK:
                out.append(obj("Park", visual("box", size, [0.32, 0.62, 0.3, 1]), *park_paths(size),
                               position=centre, children=park()))
            elif (i, j) in LOTS:
                out.append(obj(LOTS[(i, j)], visual("box", size, LOT), position=centre))
            elif (i, j) in LANDMARKS:
                out.append(landmark((i, j), *LANDMARKS[(i, j)]))
            else:
                for plot in plots(i, j, rng):
                    count += 1
                    height = 6 + 3 * int(rng.next() * 7)
                    out.append(building(f"Building {count}", *plot, height,
                                        rng.pick(BUILDING_COLOURS)))
    return out


def plots(i, j, rng):
    """Where an ordinary cell's buildings stand, (x0, x1, z0, z1) each: a
    square cell takes two to four, a long one one or two, a corner one."""
    x0, x1 = CELLS[i][0] + INSET, CELLS[i][1] - INSET
    z0, z1 = CELLS[j][0] + INSET, CELLS[j][1] - INSET
    mx, mz, gap = (x0 + x1) / 2, (z0 + z1) / 2, 1.5  # half the alley between two
    west, east = (x0, mx - gap), (mx + gap, x1)
    south, north = (z0, mz - gap), (mz + gap, z1)
    wide, deep = x1 - x0 > 20, z1 - z0 > 20
    if wide and deep:
        layout = rng.pick(["four", "wide", "long"])
        if layout == "four":
            return [(*a, *b) for a in (west, east) for b in (south, north)]
        if layout == "wide":
            return [(x0, x1, *south), (*west, *north), (*east, *north)]
        return [(*west, z0, z1), (*east, z0, z1)]
    if (wide or deep) and rng.next() >= 0.5:
        return [(*west, z0, z1), (*east, z0, z1)] if wide else [(x0, x1, *south), (x0, x1, *north)]
    return [(x0, x1, z0, z1)]


def building(name, x0, x1, z0, z1, height, colour, *tops):
    """Walls with a darker roof standing out of their top; `tops` are
    further Visuals for the roof (`topping`s)."""
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    roof = [c * 0.8 for c in colour[:3]] + [1]
    return obj(name, visual("box", [w, height, d], colour),
               topping("box", w - 0.4, d - 0.4, height, 0.4, roof), *tops,
               box([w, height, d]), position=[cx, height / 2, cz])


def landmark(cell, name, colour, height):
    x0, x1 = CELLS[cell[0]]
    z0, z1 = CELLS[cell[1]]
    tops = []
    if name == "Hospital":  # a red cross on the roof
        red = [0.85, 0.12, 0.12, 1]
        tops = [topping("box", 8, 2.4, height, 0.7, red), topping("box", 2.4, 8, height, 0.7, red)]
    return building(name, x0 + INSET, x1 - INSET, z0 + INSET, z1 - INSET, height, colour, *tops)


def park_paths(size):
    """Two paths across the park, crossing at the fountain, a hair apart."""
    path = [0.8, 0.74, 0.58, 1]
    return [topping("box", size[0], 2.5, size[1], 0.01, path),
            topping("box", 2.5, size[2], size[1], 0.015, path)]


def park():
    """Relative to the park's centre: a fountain with its water, and trees."""
    spots = [(-12, -12), (-12, 12), (12, -12), (12, 12), (-6, 13), (6, -13), (13, 5), (-13, -5)]
    return [
        obj("Fountain", visual("cylinder", [6, 0.8, 6], [0.75, 0.75, 0.78, 1]),
            topping("cylinder", 5, 5, 0.8, 0.07, SEA), position=[0, 0.4, 0]),
    ] + [tree(f"Tree {n + 1}", x, z) for n, (x, z) in enumerate(spots)]


def street_lights():
    """One at the south-east corner of every junction, clear of the lanes."""
    corners = [(x + 4.8, z - 4.8) for z in ROADS for x in ROADS]
    return [street_light(f"Street light {n + 1}", x, z) for n, (x, z) in enumerate(corners)]


def tree_belt():
    """Trees on the grass round the town."""
    belt = CITY_HALF + 8
    rows = [(x, z) for x in (-70, -40, 0, 40, 70) for z in (-belt, belt)]
    spots = rows + [(z, x) for x, z in rows]
    return [tree(f"Tree {n + 1}", x, z) for n, (x, z) in enumerate(spots)]


def edges():
    """A hedge round the ground, so that nothing drives off it."""
    hedge = [0.3, 0.45, 0.28, 1]
    at = GROUND_HALF - 0.5
    sides = (("north", [200, 1.5, 1], 0, at), ("south", [200, 1.5, 1], 0, -at),
             ("east", [1, 1.5, 200], at, 0), ("west", [1, 1.5, 200], -at, 0))
    return [obj(f"Edge {name}", visual("box", size, hedge),
                box([size[0], 3, size[2]], [0, 0.75, 0]), position=[x, 0.75, z])
            for name, size, x, z in sides]
