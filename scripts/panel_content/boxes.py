"""The nine-box draw ("UI/GirdPanel"): a 3 x 3 board of wrapped boxes, box i
in cell i, each over the picture of its prize; the free and the video draw
buttons share the place below it, as only one shows at a time."""

from mission_content.content import comp, obj
from panel_content.widgets import (GREEN, ORANGE, at, button, close_button, grid_cell,
                                   header, label, panel, picture)

TEXTS = {
    "title": ("Nine boxes", "九宫格"),
    "free": ("Free draw", "免费抽取"),
    "video": ("Draw", "抽取"),
}
# What box i holds, as its picture says when it is open: even boxes coins, odd ones brawn.
AMOUNTS = [100, 1, 200, 2, 300, 3, 400, 4, 2000]
SIZE = [556, 480]
DIALOG = "content/dialog/"
BOARD = DIALOG + "board/"


def cell(i):
    path = f"{BOARD}cells[{i}]/"
    amount = obj("amount", comp("Image", color=[0.1, 0.12, 0.2, 0.85], sprite="Pictures/Button",
                                raycastTarget=False),
                 rect=at([0, -34], [64, 26]), children=[
                     label("label", str(AMOUNTS[i]), [0, 0], [64, 26], font=18)])
    # The picture is given its sprite, and sized to it, by the panel.
    prize = obj(f"imgs[{i}]", comp("Image", raycastTarget=False),
                comp("GirdImg", id=i, reward=path + f"imgs[{i}]"),
                rect=at([0, 0], [96, 96]), children=[amount])
    cover = obj(f"Items[{i}]", comp("GirdItem", id=i, box=path + f"Items[{i}]/box"),
                rect=at([0, 0], [100, 100]), children=[
                    picture("box", "Pictures/GiftBox", [0, 0], [92, 92])])
    return obj(f"cells[{i}]", comp("Image", color=[0.2, 0.26, 0.42, 1], sprite="Pictures/Card"),
               rect=at(grid_cell(i, centre=(0, 0)), [100, 100]), children=[prize, cover])


def gird_panel():
    words = TEXTS
    fields = {"closeBtn": DIALOG + "closeBtn", "openBtn": DIALOG + "openBtn",
              "freeBtn": DIALOG + "freeBtn",
              "Items": [f"{BOARD}cells[{i}]/Items[{i}]" for i in range(9)],
              "imgs": [f"{BOARD}cells[{i}]/imgs[{i}]" for i in range(9)],
              "sprites": ["Pictures/Coins", "Pictures/Energy"]}
    board = obj("board", rect=at([0, 8], [316, 316]), children=[cell(i) for i in range(9)])
    return panel("GirdPanel", fields, SIZE,
                 header(words["title"], [0.16, 0.6, 0.72, 1], extra=[close_button()])
                 + [board,
                    button("freeBtn", [0, -196], [260, 60], GREEN, words["free"]),
                    button("openBtn", [0, -196], [260, 60], ORANGE, words["video"],
                           badge="Pictures/Video")])
