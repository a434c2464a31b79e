"""The town every mission is played in ("City/Town").

X runs east, Z north. Four roads each way cross a 160 m square; between them
lie 5 x 5 cells of pavement with buildings, a park in the middle and three
open lots. Traffic keeps to the right: a lane is 2 m to the right of a road's
centre line in the direction of travel.
"""

from mission_content.content import SEA, box, comp, obj, visual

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


class Lcg:
    """A tiny seeded generator: the same town on every machine."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF

    def pick(self, items):
        return items[int(self.next() * len(items)) % len(items)]


def town():
    ground = 2 * GROUND_HALF
    return obj("Town", children=[
        obj("Ground", visual("box", [ground, 1, ground], GRASS), box([ground, 1, ground]),
            position=[0, -0.5, 0]),
        obj("Roads", children=roads()),
        obj("Blocks", children=blocks()),
        obj("Street lights", children=street_lights()),
        obj("Trees", children=tree_belt()),
        obj("Edges", children=edges()),
        obj("Lanes", children=[
            obj(f"path[{n}]", comp("TrafficPath", points=[[x, CAR_HEIGHT, z] for x, z in loop]))
            for n, loop in enumerate(TRAFFIC_LOOPS)]),
    ])


def roads():
    """Flat asphalt, nothing to collide with; the north-south roads a hair
    higher where they cross."""
    span = 2 * CITY_HALF
    out = []
    for r in ROADS:
        line = obj("centre line", template="Props/CentreLine", position=[0, 0.02, 0])
        out.append(obj(f"Road z{r}", visual("box", [span, 0.02, ROAD_WIDTH], ASPHALT),
                       position=[0, 0.01, r], children=[line]))
        out.append(obj(f"Road x{r}", visual("box", [ROAD_WIDTH, 0.02, span], ASPHALT),
                       position=[r, 0.012, 0], children=[line | {"rotation": [0, 90, 0]}]))
    return out


def centre_line_template():
    """A road's dashed centre line, along X, none across the junctions. Every
    road has the same junctions, symmetric about the middle, so one line
    serves them all, turned with its road."""
    paint = [0.93, 0.93, 0.88, 1]
    along = [p for p in range(-76, 80, 8) if not any(abs(p - r) < ROAD_WIDTH for r in ROADS)]
    return obj("CentreLine", children=[
        obj(f"dash {n + 1}", visual("box", [3, 0.02, 0.25], paint), position=[p, 0, 0])
        for n, p in enumerate(along)])


def blocks():
    rng = Lcg(2026)
    out, count = [], 0
    for i, (x0, x1) in enumerate(CELLS):
        for j, (z0, z1) in enumerate(CELLS):
            centre = [(x0 + x1) / 2, 0.02, (z0 + z1) / 2]
            size = [x1 - x0, 0.04, z1 - z0]
            if (i, j) == PARK:
                out.append(obj("Park", visual("box", size, [0.32, 0.62, 0.3, 1]), position=centre,
                               children=park()))
            elif (i, j) in LOTS:
                out.append(obj(LOTS[(i, j)], visual("box", size, LOT), position=centre))
            else:
                out.append(obj(f"Pavement {i}{j}", visual("box", size, PAVEMENT), position=centre))
                if (i, j) in LANDMARKS:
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


def building(name, x0, x1, z0, z1, height, colour):
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    roof = [c * 0.8 for c in colour[:3]] + [1]
    return obj(name, visual("box", [w, height, d], colour), box([w, height, d]),
               position=[cx, height / 2, cz],
               children=[obj("roof", visual("box", [w + 0.4, 0.4, d + 0.4], roof),
                             position=[0, height / 2 + 0.2, 0])])


def landmark(cell, name, colour, height):
    x0, x1 = CELLS[cell[0]]
    z0, z1 = CELLS[cell[1]]
    b = building(name, x0 + INSET, x1 - INSET, z0 + INSET, z1 - INSET, height, colour)
    if name == "Hospital":  # a red cross on the roof
        red = [0.85, 0.12, 0.12, 1]
        top = height / 2 + 0.55
        b["children"] += [obj("cross", visual("box", [8, 0.3, 2.4], red), position=[0, top, 0]),
                          obj("cross bar", visual("box", [2.4, 0.3, 8], red), position=[0, top, 0])]
    return b


def park():
    """Relative to the park's centre: a fountain, two paths and trees."""
    path = [0.8, 0.74, 0.58, 1]
    spots = [(-12, -12), (-12, 12), (12, -12), (12, 12), (-6, 13), (6, -13), (13, 5), (-13, -5)]
    return [
        obj("Fountain", visual("cylinder", [6, 0.8, 6], [0.75, 0.75, 0.78, 1]),
            position=[0, 0.4, 0],
            children=[obj("water", visual("cylinder", [5, 0.1, 5], SEA), position=[0, 0.42, 0])]),
        obj("Path east-west", visual("box", [32, 0.02, 2.5], path), position=[0, 0.03, 0]),
        obj("Path north-south", visual("box", [2.5, 0.02, 32], path), position=[0, 0.035, 0]),
    ] + [obj(f"Tree {n + 1}", template="Props/Tree", position=[x, 0, z])
         for n, (x, z) in enumerate(spots)]


def street_lights():
    """One at the south-east corner of every junction, clear of the lanes."""
    corners = [(x + 4.8, z - 4.8) for z in ROADS for x in ROADS]
    return [obj(f"Street light {n + 1}", template="Props/StreetLight", position=[x, 0, z])
            for n, (x, z) in enumerate(corners)]


def tree_belt():
    """Trees on the grass round the town."""
    belt = CITY_HALF + 8
    rows = [(x, z) for x in (-70, -40, 0, 40, 70) for z in (-belt, belt)]
    return [obj(f"Tree {n + 1}", template="Props/Tree", position=[x, 0, z])
            for n, (x, z) in enumerate(rows + [(z, x) for x, z in rows])]


def edges():
    """A hedge round the ground, so that nothing drives off it."""
    hedge = [0.3, 0.45, 0.28, 1]
    at = GROUND_HALF - 0.5
    sides = (("north", [200, 1.5, 1], 0, at), ("south", [200, 1.5, 1], 0, -at),
             ("east", [1, 1.5, 200], at, 0), ("west", [1, 1.5, 200], -at, 0))
    return [obj(f"Edge {name}", visual("box", size, hedge),
                box([size[0], 3, size[2]], [0, 0.75, 0]), position=[x, 0.75, z])
            for name, size, x, z in sides]
