"""What the shop and reward panels are made of: a dialog over a dimmed
menu, its title band, buttons with a caption (and a badge), pictures and
labels.

Reference pixels: the canvas is 1024 x 576 in landscape and, matched half
way, at least 576 wide in portrait and 500 high at 21:9, so every dialog
keeps within 556 x 480 and reads the same in each.

Every player-facing text of a panel comes from its module's TEXTS, as an
(English, Chinese) pair, so that each panel says all it says in one place.
A label given such a pair shows it in the display language; one given a
plain text (a count, a caption the panel sets) shows that until the panel
changes it.
"""

from mission_content.content import WHITE, comp, obj
from mission_content.controls import FULL, UPRIGHT_FONT, OK_GREEN as GREEN

DIALOG = [0.12, 0.16, 0.27, 1]
HEADER = 60
BLUE = [0.24, 0.5, 0.9, 1]
ORANGE = [0.98, 0.6, 0.16, 1]
GREY = [0.4, 0.45, 0.55, 1]
CARD = [0.78, 0.84, 0.95, 1]
INK = [0.1, 0.12, 0.2, 1]
BACK_KEYS = comp("KeyShortcut", keys=["Escape", "Back"])


def at(position, size, anchor=None, pivot=None):
    r = {"position": list(position), "size": list(size)}
    if anchor:
        r["anchorMin"] = r["anchorMax"] = list(anchor)
    if pivot:
        r["pivot"] = list(pivot)
    return r


def text(words, font=24, colour=WHITE, alignment=4, upright_font=UPRIGHT_FONT):
    """The components of a label: its Text, and for an (English, Chinese)
    pair the language component that picks between them. A smaller one grows
    to `upright_font` on an upright screen (None: a canvas that sizes itself)."""
    if isinstance(words, str):
        shown = [comp("Text", text=words, fontSize=font, alignment=alignment, color=colour,
                      raycastTarget=False)]
        if upright_font and font < upright_font:
            shown.append(comp("UprightText", fontSize=upright_font))
        return shown
    english, chinese = words
    return [*text(english, font, colour, alignment, upright_font),
            comp("LanguageTextComponent", EnglishText=english, ChineseText=chinese)]


def label(name, words, position, size, font=24, colour=WHITE, alignment=4, pivot=None,
          anchor=None):
    return obj(name, *text(words, font, colour, alignment),
               rect=at(position, size, anchor=anchor, pivot=pivot))


def picture(name, sprite, position, size, colour=WHITE, active=None, anchor=None, **fields):
    image = comp("Image", **{"color": colour, "sprite": sprite, "preserveAspect": True,
                             "raycastTarget": False, **fields})
    return obj(name, image, active=active, rect=at(position, size, anchor=anchor))


def button(name, position, size, colour, words, font=24, badge=None, active=None,
           sprite="Pictures/Button", anchor=None, text_colour=WHITE):
    """A button with its caption as the child "label"; a badge picture (a
    video's) sits as the second child at its left, the caption beside it."""
    caption = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
    children = []
    if badge:
        inset = size[1] - 8
        caption = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-inset, 0],
                   "position": [inset / 2, 0]}
    children.append(obj("label", *text(words, font, text_colour), rect=caption))
    if badge:
        children.append(obj("badge", comp("Image", sprite=badge, preserveAspect=True,
                                          raycastTarget=False),
                            rect=at([size[1] / 2 + 4, 0], [size[1] - 20, size[1] - 20],
                                    anchor=[0, 0.5])))
    return obj(name, comp("Image", color=colour, sprite=sprite), comp("Button"), active=active,
               rect=at(position, size, anchor=anchor), children=children)


def clicks(o, *entries):
    """Sets the button's click entries, in order."""
    for c in o["components"]:
        if c["type"] == "Button":
            c["onClick"] = list(entries)
    return o


def hidden(o):
    o["active"] = False
    return o


def back_keys(o):
    """The way back of a screen, also by the keyboard's Escape and a phone's back
    key; of the screens that take turns, only the one on top answers them."""
    o["components"].append(BACK_KEYS)
    return o


def close_button(name="closeBtn"):
    return back_keys(button(name, [-36, -HEADER / 2], [46, 46], [0.9, 0.3, 0.3, 1], "X",
                            font=24, sprite="Pictures/Circle", anchor=[1, 1]))


def header(title, colour=ORANGE, extra=()):
    band = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, 0],
            "size": [0, HEADER]}
    return [obj("header", comp("Image", color=colour), rect=band),
            obj("title", *text(title, 30), rect=band), *extra]


def panel(name, fields, size, children):
    """A dialog panel: its class on the root, with the fields' paths from it,
    over a backdrop that dims the menu and takes the pointer."""
    return obj(name, comp(name, rectTransform="", formTransForm="content", **fields),
               comp("AlphaGroup"), rect=FULL, children=[
                   obj("content", comp("AlphaGroup"), rect=FULL, children=[
                       obj("backdrop", comp("Image", color=[0, 0, 0, 0.6]), rect=FULL),
                       obj("dialog", comp("Image", color=DIALOG), rect=at([0, 0], size),
                           children=children),
                   ]),
               ])


def grid_cell(index, cell=100, gap=8, centre=(0, 20)):
    """Where cell `index` of a 3 x 3 board lies, row by row from the top left."""
    column, row = index % 3, index // 3
    step = cell + gap
    return [centre[0] + (column - 1) * step, centre[1] + (1 - row) * step]
