"""Content data as the engine reads it: objects, components, field values,
and the JSON layout of the hand-written files (a value on one line when it
fits in 100 columns)."""

import json
import math
from pathlib import Path

WIDTH = 100

# Colours more than one piece uses.
WHITE = [1, 1, 1, 1]
SKIN = [0.93, 0.76, 0.6, 1]
TROUSERS = [0.2, 0.22, 0.3, 1]
TYRE = [0.1, 0.1, 0.1, 1]
GLASS = [0.25, 0.35, 0.45, 1]
SEA = [0.16, 0.45, 0.72, 1]
ZONE = [1, 0.85, 0.1, 0.3]  # where to go
DANGER = [0.95, 0.2, 0.15, 0.2]  # where not to go


def obj(name, *components, template=None, tag=None, active=None, position=None,
        rotation=None, scale=None, rect=None, children=None):
    """An object; what is left out keeps the template's value or the default."""
    o = {"name": name}
    for key, value in (("template", template), ("tag", tag), ("active", active),
                       ("position", position), ("rotation", rotation), ("scale", scale),
                       ("rect", rect)):
        if value is not None:
            o[key] = list(value) if isinstance(value, tuple) else value
    if components:  # a list among them stands for its components (a text in both languages)
        o["components"] = [c for part in components
                           for c in (part if isinstance(part, list) else [part])]
    if children:
        o["children"] = list(children)
    return o


def comp(kind, **fields):
    return {"type": kind, **fields}


def visual(shape, size, color):
    if not isinstance(size, (list, tuple)):
        size = [size] * 3
    return comp("Visual", shape=shape, size=list(size), color=list(color))


def topping(shape, width, depth, height, rise, color):
    """The Visual of a part that stands `rise` out of the top of something
    `height` tall (a roof, a fountain's water), for that thing to carry
    itself instead of a child: a Visual is centred on its object, so the part
    reaches down through it and as far again below it, into what it stands
    on, out of sight."""
    return visual(shape, [width, height + 2 * rise, depth], color)


def box(size, center=None, trigger=False):
    c = comp("BoxCollider", size=list(size))
    if center:
        c["center"] = list(center)
    if trigger:
        c["isTrigger"] = True
    return c


def call(method, argument=None, target=""):
    """A click or pointer entry; the target "" is the template's root."""
    entry = {"target": target, "method": method}
    if argument is not None:
        entry["argument"] = argument
    return entry


def yaw_towards(frm, to):
    """The heading (degrees about +Y, 0 = +Z) from one (x, z) point to another."""
    return math.degrees(math.atan2(to[0] - frm[0], to[1] - frm[1]))


def yawed(yaw):
    return [0, yaw, 0] if yaw else None


def tidy(value):
    """Whole floats as integers, the rest to three decimals."""
    if isinstance(value, float):
        value = round(value, 3)
        return int(value) if value == int(value) else value
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    if isinstance(value, list):
        return [tidy(v) for v in value]
    return value


def render(value, indent=0, lead=0):
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if not isinstance(value, (dict, list)) or not value or indent + lead + len(flat) <= WIDTH:
        return flat
    if isinstance(value, list) and all(not isinstance(v, (dict, list)) for v in value):
        return flat  # a vector stays on its line
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        rows = []
        for k, v in value.items():
            key = json.dumps(k, ensure_ascii=False) + ": "
            rows.append(pad + key + render(v, indent + 2, len(key)))
        return "{\n" + ",\n".join(rows) + "\n" + " " * indent + "}"
    rows = [pad + render(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(rows) + "\n" + " " * indent + "]"


GENERATED = "made by scripts/make_scenes.py: edit that, not this file"


def write(folder: Path, path, data):
    """Writes a template ("Kit/Car") or a scene ("scenes/Level1") under folder,
    saying first that it is generated (the loader drops that member)."""
    target = folder / (path + ".json")
    target.parent.mkdir(parents=True, exist_ok=True)
    data = {"generated": GENERATED, **tidy(data)}
    target.write_text(render(data) + "\n", encoding="utf-8")
