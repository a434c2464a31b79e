"""The two tap-reward games: "Random props" ("UI/FDPanel", a picture to tap
and a bar to fill) and "Lucky bag rain" ("UI/FDYPanel", a start page, then a
rain of bags "UI/Btn/FDBtn" from spawn points above the screen), and their
starters ("Operate/RP", "Operate/LBR"), which the host's operations copy."""

from mission_content.content import comp, obj
from panel_content.widgets import (FULL, GREEN, ORANGE, at, button, close_button, header, label,
                                   panel, picture)

FD_TEXTS = {"title": ("Random props", "随机道具")}
FDY_TEXTS = {
    "title": ("Lucky bag rain", "福袋雨"),
    "message": ("Tap the falling lucky bags to win a prize!", "点击掉落的福袋，赢取奖励!"),
    "start": ("Start", "开始"),
    "hint": ("Tap the bags!", "快点福袋!"),
}
KINDS = ["LuckyBag", "GiftBox", "Balloon", "Shaker"]
DIALOG = "content/dialog/"
RAIN = "content/FDYForm/"
SPAWNS = 8


def kind(index, sprite):
    # Each kind's picture is its child 0, which pops and rocks.
    return obj(f"kind{index}", active=False, rect=at([0, 70], [160, 160]), children=[
        picture("picture", f"Pictures/{sprite}", [0, 0], [150, 150])])


def fd_panel():
    fields = {"FdTypeObj": [DIALOG + f"kind{i}" for i in range(4)],
              "closeBtn": DIALOG + "closeBtn", "openBtn": DIALOG + "openBtn",
              "fdBtnText": DIALOG + "openBtn/label", "fdContext": DIALOG + "fdContext",
              "fdSlider": DIALOG + "fdSlider"}
    bar = obj("fdSlider", comp("Image", color=[0.2, 0.24, 0.35, 1], sprite="Pictures/Button"),
              comp("ProgressBar", minValue=0, maxValue=1, value=0, fill=DIALOG + "fdSlider/fill"),
              rect=at([0, -66], [400, 30]), children=[
                  obj("fill", comp("Image", color=ORANGE, sprite="Pictures/Button",
                                   fillAmount=0, raycastTarget=False),
                      rect={**FULL, "size": [-8, -8]})])
    # The instruction and the button's caption are the kind's, set by the panel.
    return panel("FDPanel", fields, [520, 440],
                 header(FD_TEXTS["title"], [0.9, 0.3, 0.4, 1], extra=[close_button()]) +
                 [kind(i, sprite) for i, sprite in enumerate(KINDS)] + [
                     label("fdContext", "", [0, -24], [480, 40], font=22),
                     bar,
                     button("openBtn", [0, -150], [240, 70], GREEN, "OPEN", font=30),
                 ])


def spawn_points(name, anchors):
    return obj(name, rect=FULL, children=[
        obj(f"{name}[{i}]", rect=at([0, 60], [10, 10], anchor=anchor))
        for i, anchor in enumerate(anchors)])


def fdy_panel():
    down = [[(i + 0.5) / SPAWNS, 1] for i in range(SPAWNS)]
    # The slanted rain falls down to the left, so it comes from the top and the right.
    slanted = [[0.4 + 0.6 * i / SPAWNS, 1] for i in range(SPAWNS // 2)] + \
              [[1, 1 - 0.6 * i / SPAWNS] for i in range(SPAWNS // 2)]
    rain_fields = {
        "downPostions": [RAIN + f"downPostions/downPostions[{i}]" for i in range(SPAWNS)],
        "italicPostions": [RAIN + f"italicPostions/italicPostions[{i}]" for i in range(SPAWNS)],
        "timeText": RAIN + "timeBand/timeText"}
    start = obj("OpenForm", rect=FULL, children=[
        obj("backdrop", comp("Image", color=[0, 0, 0, 0.6]), rect=FULL),
        obj("dialog", comp("Image", color=[0.12, 0.16, 0.27, 1]), rect=at([0, 0], [520, 420]),
            children=header(FDY_TEXTS["title"], [0.9, 0.3, 0.4, 1]) + [
                obj("fdItem", rect=at([0, 50], [160, 160]), children=[
                    obj("picture", comp("Image", sprite="Pictures/LuckyBag", preserveAspect=True),
                        comp("Button"), rect=at([0, 0], [150, 150]))]),
                label("message", FDY_TEXTS["message"], [0, -60], [480, 40], font=22),
                button("openBtn", [0, -140], [220, 64], GREEN, FDY_TEXTS["start"], font=28),
            ])])
    rain = obj("FDYForm", comp("RainAnime", **rain_fields), active=False, rect=FULL,
               children=[
                   obj("shade", comp("Image", color=[0, 0, 0, 0.55]), rect=FULL),
                   spawn_points("downPostions", down),
                   spawn_points("italicPostions", slanted),
                   obj("timeBand", comp("Image", color=[0.06, 0.08, 0.14, 0.8],
                                        sprite="Pictures/Button", raycastTarget=False),
                       rect=at([0, -50], [220, 64], anchor=[0.5, 1]), children=[
                           label("timeText", "20", [0, 0], [200, 60], font=40,
                                 colour=[1, 0.86, 0.35, 1])]),
                   label("hint", FDY_TEXTS["hint"], [0, 40], [400, 40], font=26,
                         anchor=[0.5, 0]),
               ])
    fields = {"rainAnime": RAIN[:-1], "fdItem": "content/OpenForm/dialog/fdItem",
              "closeBtn": "content/closeBtn", "openBtn": "content/OpenForm/dialog/openBtn",
              "formBtn": "content/OpenForm/dialog/fdItem/picture",
              "OpenForm": "content/OpenForm", "FDYForm": RAIN[:-1]}
    # The close button stands at the screen's corner, above both pages.
    close = close_button()
    close["rect"] = at([-40, -40], [56, 56], anchor=[1, 1])
    return obj("FDYPanel", comp("FDYPanel", rectTransform="", formTransForm="content", **fields),
               comp("AlphaGroup"), rect=FULL, children=[
                   obj("content", comp("AlphaGroup"), rect=FULL, children=[start, rain, close])])


def fd_btn():
    return obj("FDBtn", comp("Image", sprite="Pictures/LuckyBag", preserveAspect=True),
               comp("Button"), rect=at([0, 0], [96, 96]))


def random_props():
    return obj("RP", comp("FDScene"), tag="FD")


def lucky_bag_rain():
    return obj("LBR", comp("FDYScene"), tag="FDY")


def operate_function():
    """The host's operations: each copies its game's starter under this object."""
    return obj("JOperateFunction",
               comp("JOperateFunction", LBR="Operate/LBR", RP="Operate/RP"))
