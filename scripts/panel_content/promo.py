"""The promotional icons ("UI/PromoIcons"): a strip of four animated icons,
each with its animator (type1Script to type4Script), that the main menu
shows along its bottom edge until the channel views give them their places
and what they open.

The icons lay out in units of 40 reference pixels: the strip's "units"
box is scaled by 40, so the animators' positions (an arrow sliding to
x = 0.9, sparks circling 2.31 by 0.77 about their icon) read as the
animators give them.
"""

from mission_content.content import WHITE, comp, obj
from panel_content.widgets import at

UNIT = 40  # reference pixels a unit
GOLD = [1, 0.82, 0.3, 1]


def picture(name, sprite, position, size, colour=WHITE, *components, children=None, active=None):
    return obj(name, comp("Image", sprite=sprite, color=colour, raycastTarget=False),
               *components, rect=at(position, size, anchor=[0.5, 0.5]), children=children,
               active=active)


def promo_icons():
    flip_four = ["Pictures/Coin", "Pictures/Coins", "Pictures/GiftBox", "Pictures/Energy"]
    flip_five = ["Pictures/Gun0", "Pictures/Gun1", "Pictures/Gun2", "Pictures/Gun3",
                 "Pictures/Coin"]
    pulse = (1.4, 0.0)  # the pulsing icon; its sparks start at the rectangle's top corners
    px, py = pulse[0], pulse[1] - 0.9
    icons = [
        picture("arrowIcon", flip_four[0], [-4, 0], [1.6, 1.6], WHITE,
                comp("type1Script", arrowImg="units/arrowIcon/arrow",
                     type1SpirteList=flip_four),
                children=[picture("arrow", "Pictures/Arrow", [1.08, 0], [0.6, 0.6], GOLD)]),
        picture("card", "Pictures/Card", [-1.4, 0], [1.4, 1.7], [0.35, 0.6, 1, 1],
                comp("type2script")),
        obj("pulse", comp("type3Script", type3Spark1="units/spark1",
                          type3Spark2="units/spark2",
                          MGIcon="units/pulse/icon"),
            rect=at(list(pulse), [1.6, 1.6], anchor=[0.5, 0.5]),
            children=[picture("icon", "Pictures/GiftBox", [0, 0], [1.6, 1.6])]),
        picture("spark1", "Pictures/Circle", [px + 1.13, py + 1.25], [0.3, 0.3], GOLD),
        picture("spark2", "Pictures/Circle", [px - 1.18, py + 1.25], [0.3, 0.3], GOLD),
        picture("flipBook", flip_five[0], [4.2, 0], [1.6, 1.6], WHITE,
                comp("type4Script", type4SpirteList=flip_five)),
    ]
    return obj("PromoIcons", rect=at([0, 52], [440, 92], anchor=[0.5, 0]), children=[
        obj("units", rect=at([0, 0], [440 / UNIT, 92 / UNIT], anchor=[0.5, 0.5]),
            scale=[UNIT, UNIT, 1], children=icons),
    ])
