"""The kit's player and vehicles ("Kit/...") and the cars that only stand.

A vehicle's origin is the middle of its body collider, so that its own Visual
(the body) can be recoloured where it is placed; its driver's door is on the
left, and the get-in zone ("Kit/HandleTrigger") is there.
"""

import math

from mission_content.city import CAR_HEIGHT
from mission_content.content import GLASS, SKIN, TROUSERS, TYRE, box, comp, obj, visual

CAR_BODY = [1.9, 2 * CAR_HEIGHT, 4.3]  # width, height, length
# Turning radius is top speed over turn rate: about 11 m takes a right turn
# from lane to lane without clipping the corner building, which the kit's
# default 60 deg/s (15 m) would.
CAR_TURN_RATE = 85

# Each vehicle's get-in zone: (metres to the right, metres ahead) of its origin.
DOORS = {"car": (-2.1, 0.3), "bike": (-1.2, 0), "bus": (-2.5, 3.75), "ambulance": (-2.3, 1.2)}


def door(x, z, yaw, kind):
    """Where the get-in zone of a vehicle standing at (x, z) with that heading is."""
    a = math.radians(yaw)
    right, ahead = DOORS[kind]
    return (x + right * math.cos(a) + ahead * math.sin(a),
            z - right * math.sin(a) + ahead * math.cos(a))


# The characters' animation set: (state, seconds of one play). Each but the
# rest state, the aim and the fall plays once and goes back to rest.
ANIMATIONS = [("Grounded", 1), ("KB_m_OneTwo", 0.9), ("KB_Hit_m_MidFront_Med", 0.4),
              ("KB_TurnR_180", 0.6), ("KB_TurnL_90", 0.4), ("KB_TurnR_90", 0.4),
              ("Dead_2", 1.2), ("Aim", 0.3), ("Take 001", 0.95), ("gundiac", 0.75)]
HELD = {"Grounded", "Dead_2", "Aim"}


def animator():
    return comp("Animator",
                states=[{"name": name, "length": length} for name, length in ANIMATIONS],
                transitions=[{"from": name, "to": "Grounded", "exitTime": 1}
                             for name, _ in ANIMATIONS if name not in HELD])


def player_template():
    return obj("Player",
               comp("ThirdPersonCharacter"),
               animator(),
               comp("Rigidbody", mass=70, freezeRotation=True),
               comp("CapsuleCollider", radius=0.35, height=1.8, center=[0, 0.9, 0]),
               tag="Player",
               children=[
                   obj("body", visual("capsule", [0.5, 0.9, 0.35], [0.2, 0.45, 0.85, 1]),
                       position=[0, 1.15, 0]),
                   obj("legs", visual("box", [0.38, 0.8, 0.28], TROUSERS), position=[0, 0.4, 0]),
                   obj("head", visual("sphere", 0.3, SKIN), position=[0, 1.8, 0]),
                   obj("cap", visual("box", [0.32, 0.1, 0.36], [0.85, 0.2, 0.2, 1]),
                       position=[0, 1.95, 0.03]),
               ])


def handle_trigger_template():
    """The get-in zone at a car's door; other vehicles move and size it."""
    right, ahead = DOORS["car"]
    return obj("HandleTrigger", comp("GetInZone"), box([2.4, 2, 3.6], trigger=True),
               tag="HandleTrigger", position=[right, 0, ahead])


def wheels(length, width, height, radius):
    """A pair of wheels on each axle, one cylinder across the vehicle whose
    ends stand out of its sides; the middle is under or inside the body."""
    z = length / 2 - radius - 0.35
    y = -height / 2 + radius
    return [obj(f"{end} wheels", visual("cylinder", [2 * radius, width + 0.1, 2 * radius], TYRE),
                position=[0, y, side * z], rotation=[0, 0, 90])
            for end, side in (("front", 1), ("rear", -1))]


def car_look(colour):
    """The body (a Visual for the root) and the parts of a small car."""
    w, h, l = CAR_BODY
    return visual("box", [w, 0.8, l], colour), [
        obj("cabin", visual("box", [1.7, 0.65, 2.2], colour), position=[0, 0.7, -0.3]),
        obj("windscreen", visual("box", [1.6, 0.5, 0.05], GLASS), position=[0, 0.7, 0.82],
            rotation=[-20, 0, 0]),
        obj("headlights", visual("box", [1.6, 0.18, 0.05], [1, 1, 0.85, 1]),
            position=[0, 0.1, l / 2 + 0.01]),
        obj("rear lights", visual("box", [1.6, 0.18, 0.05], [0.8, 0.1, 0.1, 1]),
            position=[0, 0.1, -l / 2 - 0.01]),
    ] + wheels(l, w, h, 0.35)


def driven(controller, mass, body, seat, exit_point, fields=None):
    """What a drivable vehicle's root carries, and its seat and exit point."""
    components = [comp(controller, seat="seat", exitPoint="exitPoint", **(fields or {})),
                  comp("Rigidbody", mass=mass, freezeRotation=True),
                  box(body)]
    return components, [obj("seat", position=seat), obj("exitPoint", position=exit_point)]


def car_body_template():
    """A drivable car without its get-in zone, for a scene that opens it later."""
    look, parts = car_look([0.85, 0.15, 0.15, 1])
    components, points = driven("CarController", 1200, CAR_BODY, [-0.4, 0, -0.2],
                                [-2.3, -0.7, 0.2], {"turnRate": CAR_TURN_RATE})
    return obj("Car", *components, look, tag="Vehicle", children=points + parts)


def car_template():
    return obj("Car", template="Kit/CarBody",
               children=[obj("HandleTrigger", template="Kit/HandleTrigger")])


def bike_template():
    """A motorbike: everything but its collider leans with the steering."""
    red = [0.8, 0.1, 0.1, 1]
    right, ahead = DOORS["bike"]
    components, points = driven("BikeController", 220, [0.7, 1.3, 2.0], [0, 0.2, -0.2],
                                [-1.6, -0.6, 0], {"lean": "lean"})
    lean = obj("lean", visual("box", [0.3, 0.45, 1.3], red), children=[  # the frame
        obj("tank", visual("box", [0.45, 0.3, 0.6], red), position=[0, 0.3, 0.25]),
        obj("saddle", visual("box", [0.35, 0.12, 0.7], TYRE), position=[0, 0.25, -0.35]),
        obj("handlebar", visual("box", [0.8, 0.06, 0.06], [0.6, 0.6, 0.6, 1]),
            position=[0, 0.5, 0.6]),
        obj("front wheel", visual("cylinder", [0.66, 0.15, 0.66], TYRE), position=[0, -0.32, 0.72],
            rotation=[0, 0, 90]),
        obj("rear wheel", visual("cylinder", [0.66, 0.18, 0.66], TYRE), position=[0, -0.32, -0.72],
            rotation=[0, 0, 90]),
    ])
    zone = obj("HandleTrigger", comp("BoxCollider", size=[1.8, 2, 2.4]),
               template="Kit/HandleTrigger", position=[right, 0, ahead])
    return obj("Bike", *components, tag="Vehicle", children=points + [lean, zone])


def big_vehicle(name, size, colour, mass, fields, parts):
    w, h, l = size
    right, ahead = DOORS[name.lower()]
    components, points = driven("CarController", mass, size, [-0.6, 0.2, l / 2 - 1.2],
                                [right, -h / 2 + 0.05, ahead], fields)
    zone = obj("HandleTrigger", comp("BoxCollider", size=[2.6, 2.4, 3.6]),
               template="Kit/HandleTrigger", position=[right, -h / 2 + 1.2, ahead])
    return obj(name, *components, visual("box", size, colour), tag="Vehicle",
               children=points + parts + wheels(l, w, h, 0.5) + [zone])


def bus_template():
    w, h, l = 2.6, 2.9, 10.5
    black = [0.12, 0.12, 0.12, 1]
    parts = [
        # Both sides' windows: one pane through the bus, its middle inside.
        obj("windows", visual("box", [w + 0.05, 0.8, 8.6], GLASS), position=[0, 0.6, -0.3]),
        obj("windscreen", visual("box", [2.3, 1.1, 0.05], GLASS), position=[0, 0.5, l / 2]),
        obj("stripe", visual("box", [w + 0.02, 0.15, l + 0.02], black), position=[0, -0.3, 0]),
        obj("sign", visual("box", [1.6, 0.35, 0.05], black), position=[0, 1.2, l / 2 + 0.01]),
    ]
    return big_vehicle("Bus", [w, h, l], [0.98, 0.76, 0.1, 1], 6000,
                       {"maxSpeed": 12, "acceleration": 4, "turnRate": 65}, parts)


def ambulance_template():
    w, h, l = 2.2, 2.5, 5.6
    red = [0.85, 0.12, 0.12, 1]
    parts = [
        obj("stripe", visual("box", [w + 0.02, 0.3, l + 0.02], red), position=[0, -0.1, 0]),
        obj("windscreen", visual("box", [2.0, 0.8, 0.05], GLASS), position=[0, 0.45, l / 2]),
        obj("light bar", visual("box", [1.4, 0.2, 0.4], [0.2, 0.4, 1, 1]),
            position=[0, h / 2 + 0.1, 1.8]),
        obj("cross", visual("box", [0.05, 0.9, 0.9], red), position=[-w / 2 - 0.01, 0.4, -0.8]),
    ]
    return big_vehicle("Ambulance", [w, h, l], [0.96, 0.96, 0.96, 1], 2500,
                       {"maxSpeed": 17, "acceleration": 6, "turnRate": 90}, parts)


def traffic_car_template():
    look, parts = car_look([0.9, 0.75, 0.2, 1])
    return obj("TrafficCar", comp("TrafficCar"),
               comp("Rigidbody", isKinematic=True, useGravity=False), box(CAR_BODY), look,
               tag="Vehicle", children=parts)


def parked_car_template():
    """A car that only stands there, in the way."""
    look, parts = car_look([0.5, 0.5, 0.55, 1])
    return obj("ParkedCar", box(CAR_BODY), look, children=parts)
