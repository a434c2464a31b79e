"""The bare-hands fight: the thug with his hit zones, fists and chest, the
player's fists, the two health bars and the punch button.

People's origins are the middle of the body (props.py) and the player's is
his feet (kit.py); the zones below are placed so that the player's fists,
reaching ahead at head and chest height, meet the thug's zones when the two
stand at fighting distance (the thug stands to fight under 1.2 m).
"""

from mission_content.content import call, comp, obj, visual
from mission_content.controls import (BOTTOM_RIGHT, CONTROLS_ORDER, DARK, TOP, button, keys,
                                      only, rect, scaler, words)
from mission_content.kit import animator
from mission_content.props import person, person_collider

FIGHT = "Fight"  # the canvas with the bars and the punch button
ENEMY_BAR = f"{FIGHT}/enemyBar/fill"
PLAYER_BAR = f"{FIGHT}/playerBar/fill"
HIT_GLOW = [1, 0.55, 0.1, 0.85]


def trigger(name, tag, size, position, enabled=True):
    box = comp("BoxCollider", size=list(size), isTrigger=True)
    if not enabled:
        box["enabled"] = False
    return obj(name, box, tag=tag, position=position)


def hit_effect(name, position):
    """A flash where a blow lands, gone again a moment later."""
    return obj(name, visual("sphere", 0.35, HIT_GLOW) | {"glow": True},
               comp("HideAfter", seconds=0.25), active=False, position=position)


def enemy(name, x, z, components=()):
    """The thug: asleep where he stands until the wake-up zone; his zones all
    cost him the same tenth, his fists count only while he punches."""
    zones = [
        trigger("head", "EnemyHead", [0.4, 0.4, 0.4], [0, 0.65, 0.05]),
        trigger("chest", "EnemyChest", [0.5, 0.5, 0.3], [0, 0.15, 0.3]),
        trigger("leftArm", "EnemyLH", [0.16, 0.5, 0.3], [0.34, 0.15, 0.15]),
        trigger("rightArm", "EnemyRH", [0.16, 0.5, 0.3], [-0.34, 0.15, 0.15]),
        trigger("back", "EnemyBack", [0.5, 0.6, 0.2], [0, 0.1, -0.35]),
        trigger("leftSide", "EnemyLhCol", [0.2, 0.6, 0.4], [0.5, 0.1, -0.1]),
        trigger("rightSide", "EnemyRhCol", [0.2, 0.6, 0.4], [-0.5, 0.1, -0.1]),
    ]
    fists = [trigger(f"fist{side}", "Untagged", [0.3, 0.3, 0.5], [dx, 0.25, 0.75],
                     enabled=False) for side, dx in (("L", 0.15), ("R", -0.15))]
    for fist in fists:
        fist["components"].append(comp("PunchEnemy", barz=PLAYER_BAR, patiL="Player/hit"))
    effects = [hit_effect("hitB", [0, 0.3, 0.35]), hit_effect("hitL", [0.35, 0.3, 0.2]),
               hit_effect("hitR", [-0.35, 0.3, 0.2])]
    return person(name, x, z, [0.15, 0.15, 0.15, 1], 180, [
        person_collider(False), animator(),
        comp("NavAgent", speed=3.2, angularSpeed=360),
        comp("Enemyscript", boxcolenemyL=f"{name}/fistL", boxcolenemyR=f"{name}/fistR",
             EnemyChest=f"{name}/chest", target="Player"),
        *components], children=zones + fists + effects)


def crowd():
    """Onlookers down the roads that meet by the park, who run up the road
    toward the player and stop 50 m off him (dunny), watching."""
    shirts = [[0.7, 0.3, 0.2, 1], [0.3, 0.4, 0.7, 1], [0.8, 0.7, 0.3, 1], [0.4, 0.6, 0.4, 1]]
    spots = [(-20, 62), (-20, -70), (-75, -20), (60, -20)]
    return [person(f"Onlooker {n + 1}", x, z, shirts[n], 0, [
        person_collider(False), animator(), comp("NavAgent", speed=3, angularSpeed=360),
        comp("dunny", target="Player")]) for n, (x, z) in enumerate(spots)]


def player_fists(enemy_name):
    """The player's two fists, reaching ahead at head and chest height."""
    def fist(name, dx, height):
        fist = trigger(name, "Untagged", [0.15, 0.3, 0.6], [dx, height, 0.75], enabled=False)
        fist["components"].append(comp("Punching", barz=ENEMY_BAR, patiL=f"{enemy_name}/hitL",
                                       patiR=f"{enemy_name}/hitR", patiB=f"{enemy_name}/hitB"))
        return fist
    return [fist("fistL", 0.1, 1.6), fist("fistR", -0.1, 1.25),
            hit_effect("hit", [0, 1.3, 0.3])]


def player_punch(enemy_name):
    """What the player's own character carries for the fight."""
    return comp("ThirdPersonCharacter", boxcol1="Player/fistL", boxcol2="Player/fistR",
                targ=enemy_name)


def health_bar(name, caption, y, colour):
    """Under the clock: the bar with its name written over its left end."""
    inside = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-6, -6]}
    return obj(name, comp("Image", color=DARK, raycastTarget=False),
               rect=rect(TOP, [0, y], [300, 24]), children=[
                   obj("fill", comp("Image", color=colour, raycastTarget=False, fillAmount=1),
                       rect=inside),
                   obj("caption", words(caption, 16, alignment=3),
                       rect=inside | {"size": [-20, -6]}),
               ])


def fight_hud():
    """The two bars at the top and the punch button by the jump (F or a click)."""
    return obj(FIGHT, comp("Canvas", sortingOrder=CONTROLS_ORDER), scaler(),
               rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, children=[
        health_bar("enemyBar", "Thug", -82, [0.85, 0.15, 0.12, 1]),
        health_bar("playerBar", "You", -110, [0.2, 0.75, 0.3, 1]),
        button("punchBtn", BOTTOM_RIGHT, [-250, 90], [120, 120], [0.85, 0.3, 0.2, 0.9],
               "PUNCH\nF", keys("F"), only(driving=False),
               on_click=[call("Punch", target="Player")], sprite="Pictures/Circle", font=20),
    ])
