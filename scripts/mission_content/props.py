"""Pieces that stand about the town and the missions: people, trees, street
lights and the trigger zones a player is sent to."""

from mission_content.content import DANGER, SKIN, TROUSERS, ZONE, box, comp, obj, visual, yawed

SHIRT = [0.3, 0.5, 0.8, 1]
PERSON_Y = 1.15  # a standing person's origin, the middle of the body
LYING_Y = 0.2


def person_template():
    """A figure whose own Visual is the shirt, so a scene can recolour it."""
    return obj("Person", visual("capsule", [0.5, 0.9, 0.35], SHIRT), children=[
        obj("legs", visual("box", [0.38, 0.8, 0.28], TROUSERS), position=[0, -0.75, 0]),
        obj("head", visual("sphere", 0.3, SKIN), position=[0, 0.65, 0]),
    ])


def person(name, x, z, shirt, yaw=0, components=(), tag=None, active=None, lying=False,
           size=1, children=None):
    """A person standing at (x, z), or knocked down there."""
    return obj(name, visual("capsule", [0.5, 0.9, 0.35], shirt), *components,
               template="Props/Person", tag=tag, active=active,
               position=[x, (LYING_Y if lying else PERSON_Y) * size, z],
               rotation=[90, yaw, 0] if lying else yawed(yaw),
               scale=[size] * 3 if size != 1 else None, children=children)


def person_collider(trigger):
    """A solid to bump into, or a zone a vehicle drives through."""
    return comp("CapsuleCollider", radius=0.4, height=1.9, center=[0, -0.2, 0], isTrigger=trigger)


# A tree's origin is its trunk's middle, a street light's its pole's, so that
# the root carries that Visual.
TRUNK_HEIGHT, POLE_HEIGHT = 2.4, 5


def tree_template():
    crown = obj("crown", visual("sphere", 2.8, [0.2, 0.48, 0.22, 1]), position=[0, 2.1, 0])
    return obj("Tree", visual("cylinder", [0.4, TRUNK_HEIGHT, 0.4], [0.42, 0.3, 0.2, 1]),
               children=[crown])


def tree(name, x, z):
    return obj(name, template="Props/Tree", position=[x, TRUNK_HEIGHT / 2, z])


def street_light_template():
    """Knocked over by a vehicle: `streetlight` gives it a body when hit."""
    metal = [0.3, 0.32, 0.35, 1]
    top = POLE_HEIGHT / 2
    head = [
        obj("arm", visual("box", [0.15, 0.15, 1.4], metal), position=[0, top - 0.1, -0.6]),
        obj("lamp", visual("box", [0.4, 0.2, 0.6], [1, 0.95, 0.7, 1]),
            position=[0, top - 0.2, -1.2]),
    ]
    return obj("StreetLight", visual("cylinder", [0.2, POLE_HEIGHT, 0.2], metal),
               box([0.3, POLE_HEIGHT, 0.3]), comp("streetlight"), children=head)


def street_light(name, x, z):
    return obj(name, template="Props/StreetLight", position=[x, POLE_HEIGHT / 2, z])


FAN_HEIGHT = 6


def wind_fan_template():
    """A wind fan on its mast, its three blades turning about the hub (windfanrotate)."""
    white = [0.92, 0.92, 0.9, 1]
    blades = [obj(f"blade {n + 1}", rotation=[0, 0, n * 120],
                  children=[obj("vane", visual("box", [0.25, 2.2, 0.05], white),
                                position=[0, 1.1, 0])])
              for n in range(3)]
    return obj("WindFan", visual("cylinder", [0.25, FAN_HEIGHT, 0.25], [0.6, 0.6, 0.62, 1]),
               children=[obj("blades", comp("windfanrotate"), visual("sphere", 0.4, white),
                             position=[0, FAN_HEIGHT / 2, 0.3], children=blades)])


def wind_fan(name, x, z, yaw=0):
    return obj(name, template="Props/WindFan", position=[x, FAN_HEIGHT / 2, z],
               rotation=yawed(yaw))


def zone_template():
    """A trigger zone a player can see: scaled to size, stood on the ground."""
    return obj("Zone", visual("box", 1, ZONE), box([1, 1, 1], trigger=True))


def zone(name, x, z, size, tag=None, danger=False):
    """A zone named after its tag (or by the name it is matched by)."""
    components = [visual("box", 1, DANGER)] if danger else []
    return obj(name, *components, template="Missions/Zone", tag=tag,
               position=[x, size[1] / 2, z], scale=size)


def marker(x, z, diameter):
    """Where to go, for a target that is itself the zone."""
    return obj("marker", visual("cylinder", [diameter, 0.05, diameter], ZONE),
               position=[x, 0.05, z])
