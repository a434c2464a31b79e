"""The lucky draw ("UI/TurnPanel_New"): eight prize boxes round a 3 x 3
board in running order, clockwise from the top left; the highlight frame
over them; the draw count in the middle and the draw button below."""

from mission_content.content import comp, obj
from panel_content.widgets import (CARD, GREEN, INK, at, button, close_button, grid_cell,
                                   header, label, panel, picture)

TEXTS = {
    "title": ("Lucky wheel", "幸运转盘"),
    # The count and the button's caption are set by the panel.
    "times": ("Times: 0", "剩余次数: 0"),
    "draw": ("Reward Times", "获取次数"),
}
# Prize i, as its box shows it: coins or brawn, and how many. The jackpot's box is gold.
PRIZES = [("coins", 500), ("brawn", 5), ("coins", 200), ("brawn", 10), ("coins", 5000),
          ("brawn", 2), ("coins", 500), ("brawn", 2)]
JACKPOT = 4
RUNNING_ORDER = [0, 1, 2, 5, 8, 7, 6, 3]  # board cells, row by row, of boxes 0 to 7
PICTURE = {"coins": "Pictures/Coins", "brawn": "Pictures/Energy"}
SIZE = [556, 480]
DIALOG = "content/dialog/"
BOARD = DIALOG + "board/"


def prize_box(i):
    kind, amount = PRIZES[i]
    colour = [1, 0.84, 0.36, 1] if i == JACKPOT else CARD
    return obj(f"boxList[{i}]", comp("Image", color=colour, sprite="Pictures/Card"),
               rect=at(grid_cell(RUNNING_ORDER[i], centre=(0, 0)), [100, 100]), children=[
                   picture("prize", PICTURE[kind], [0, 10], [64, 64]),
                   label("amount", str(amount), [0, -32], [96, 28], font=22, colour=INK),
               ])


def turn_panel():
    words = TEXTS
    fields = {"closeBtn": DIALOG + "closeBtn", "button": DIALOG + "button",
              "transparentBox": BOARD + "transparentBox",
              "boxList": [f"{BOARD}boxList[{i}]" for i in range(len(PRIZES))],
              "DrawTimesText": BOARD + "DrawTimesText", "DrawText": DIALOG + "button/label"}
    board = obj("board", rect=at([0, 8], [316, 316]), children=[
        *[prize_box(i) for i in range(len(PRIZES))],
        label("DrawTimesText", words["times"][0], [0, 0], [112, 60], font=18),
        # Above the boxes, where box 0 is, until the first draw shows it.
        picture("transparentBox", "Pictures/Highlight", grid_cell(0, centre=(0, 0)), [112, 112],
                colour=[1, 0.9, 0.2, 1], preserveAspect=False),
    ])
    return panel("TurnPanel_New", fields, SIZE,
                 header(words["title"], [0.62, 0.36, 0.9, 1], extra=[close_button()])
                 + [board, button("button", [0, -196], [260, 60], GREEN, words["draw"][0])])
