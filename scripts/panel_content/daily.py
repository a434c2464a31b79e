"""The daily sign-in calendar ("UI/SignPanel"): seven day cards, four above
three, each a button that signs today. A card's children 0 to 5 are its day,
its reward, the video button that signs a missed day, and over that button
the later-day, the sign-today and the signed markers; with every marker off
the card has the missed look, its video button showing."""

from mission_content.content import call, comp, obj
from panel_content.widgets import (CARD, GREEN, GREY, INK, ORANGE, at, button, close_button,
                                   header, label, panel, picture)

TEXTS = {
    "title": ("Daily sign-in", "每日签到"),
    "later": ("Soon", "未到"),
    "today": ("Sign in", "签到"),
    "signed": ("Signed", "已签到"),
    "missed": ("Make up", "补签"),
}
REWARDS = [200, 400, 600, 700, 900, 1000, 5000]
CARD_SIZE = [112, 150]
BAR = [100, 36]
DIALOG = "content/dialog/"


def day_name(day):
    return (f"Day {day}", f"第{day}天")


def card_position(index):
    """Days 1 to 4 in the upper row, 5 to 7 in the lower one."""
    if index < 4:
        return [-186 + 124 * index, 70]
    return [-124 + 124 * (index - 4), -92]


def marker(name, colour, words, tick=False):
    # It takes the pointer, so a tap on it goes to the card and not to the button below.
    children = [label("label", words, [12 if tick else 0, 0], [BAR[0] - 8, BAR[1]], font=18)]
    if tick:
        children.insert(0, picture("tick", "Pictures/Check", [-34, 0], [24, 24]))
    return obj(name, comp("Image", color=colour, sprite="Pictures/Button"), active=False,
               rect=at([0, -50], BAR), children=children)


def day_card(index):
    day = index + 1
    coins = "Pictures/Coins" if day == 7 else "Pictures/Coin"
    missed = button("buSignBtn", [0, -50], BAR, [0.88, 0.27, 0.3, 1], TEXTS["missed"], font=17,
                    badge="Pictures/Video")
    missed["components"][1]["onClick"] = [call("BuSign", str(day))]
    return obj(f"day{day}", comp("Image", color=CARD, sprite="Pictures/Card"),
               comp("Button", onClick=[call("Sign", str(day))]),
               rect=at(card_position(index), CARD_SIZE), children=[
                   label("day", day_name(day), [0, 54], [108, 30], font=20, colour=INK),
                   obj("reward", rect=at([0, 8], [108, 48]), children=[
                       picture("coin", coins, [-32, 0], [36, 36]),
                       label("amount", str(REWARDS[index]), [18, 0], [66, 40], font=22,
                             colour=[0.75, 0.45, 0.05, 1]),
                   ]),
                   missed,
                   marker("later", GREY, TEXTS["later"]),
                   marker("today", ORANGE, TEXTS["today"]),
                   marker("signed", GREEN, TEXTS["signed"], tick=True),
               ])


def sign_panel():
    fields = {"closeBtn": DIALOG + "closeBtn",
              "checkInButtons": [DIALOG + f"days/day{i + 1}" for i in range(7)]}
    return panel("SignPanel", fields, [540, 440],
                 header(TEXTS["title"], extra=[close_button()]) + [
                     obj("days", rect=at([0, -30], [520, 340]),
                         children=[day_card(i) for i in range(7)]),
                 ])
