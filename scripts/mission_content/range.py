"""The shooting range: two targets with head colliders, the player's gun and
the shooting HUD (the crosshair, the fire button, the hit message).

The shooting view looks level from 1.75 m (the player camera's shoulder
height over the player's feet), so a target's head, its centre at 1.8 m and
0.25 m round, is met by a level shot; the body's collider stops below it so
that a head shot meets the head first.
"""

from mission_content.content import comp, obj, visual
from mission_content.controls import (BOTTOM_RIGHT, CENTRE, CONTROLS, CONTROLS_ORDER, TOP,
                                      button, label, only, rect, scaler)
from mission_content.kit import animator
from mission_content.props import person

RANGE = "Range"  # the canvas with the crosshair, the fire button and the hit message
HEAD_TAGS = {"EnemyHead": "anim", "enemyhead2": "anim3"}  # the shooter's animator fields


def target(n, x, z, head_tag, marks=()):
    """A target standing in the park; shot in the head he falls."""
    head = obj(head_tag, comp("SphereCollider", radius=0.25), tag=head_tag,
               position=[0, 0.65, 0])
    body = comp("CapsuleCollider", radius=0.35, height=1.5, center=[0, -0.4, 0])
    return person(f"Target {n}", x, z, [0.6, 0.55, 0.45, 1], 180,
                  [body, animator(), comp("Falls"), *marks], children=[head])


def gun_mount():
    """The gun in the player's right hand: the shop's choice of three."""
    models = [("Gun1", [0.08, 0.14, 0.32], [0.15, 0.15, 0.17, 1]),
              ("Gun2", [0.09, 0.16, 0.5], [0.3, 0.3, 0.32, 1]),
              ("Gun3", [0.1, 0.18, 0.7], [0.45, 0.35, 0.2, 1])]
    return obj("gun", comp("Guncheck", Gun1="Player/gun/Gun1", Gun2="Player/gun/Gun2",
                           Gun3="Player/gun/Gun3"),
               position=[0.3, 1.2, 0.35],
               children=[obj(name, visual("box", size, colour), active=name == "Gun1",
                             position=[0, 0, size[2] / 2]) for name, size, colour in models])


def shooter(targets):
    """The player's shooter: head shots needed, and whose fall each head plays."""
    fields = {HEAD_TAGS[tag]: name for name, tag in targets}
    return comp("ShootScript", Text=f"{RANGE}/hitText", mapmini=f"{CONTROLS}/minimap", j=2,
                **fields)


def range_hud():
    """The crosshair in the middle, the fire button by the jump (held with the
    mouse or a finger; F on the keyboard), the hit message at the top."""
    return obj(RANGE, comp("Canvas", sortingOrder=CONTROLS_ORDER), scaler(),
               rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, children=[
        obj("crosshair", comp("Image", color=[1, 0.2, 0.15, 0.9], sprite="Pictures/Circle",
                              raycastTarget=False), comp("Crosshair"),
            rect=rect(CENTRE, [0, 0], [24, 24])),
        button("fireBtn", BOTTOM_RIGHT, [-250, 90], [120, 120], [0.85, 0.3, 0.2, 0.9],
               "FIRE\nhold F", comp("RCCUIController"), only(driving=False),
               sprite="Pictures/Circle", font=20),
        obj("hitText", comp("HideAfter", seconds=1), active=False,
            rect=rect(TOP, [0, -110], [300, 40]),
            children=[label("text", "Head shot!", [300, 40], 30, colour=[1, 0.85, 0.2, 1])]),
    ])
