"""The gun shop ("UI/ShopPanel"): a card a gun, each with its picture, its
price and the button its state shows (buy, use, or the in-use marker)."""

from mission_content.content import comp, obj
from panel_content.widgets import (BLUE, CARD, GREEN, HEADER, INK, at, button, close_button,
                                   header, label, panel, picture)

TEXTS = {
    "title": ("Gun shop", "枪械商店"),
    "buy": ("Buy", "购买"),
    "use": ("Use", "使用"),
    "used": ("In use", "使用中"),
}
# Gun id (its place in the list): name and price in coins. Gun 0 is the
# player's from the start.
GUNS = [
    (("Pistol", "手枪"), 0),
    (("Revolver", "左轮"), 500),
    (("SMG", "冲锋枪"), 1500),
    (("Rifle", "步枪"), 3000),
]
SIZE = [556, 380]
CARD_SIZE = [124, 280]
DIALOG = "content/dialog/"


def skin_item(gun, name, price, words):
    path = f"{DIALOG}skinItems[{gun}]/"
    item = comp("SkinItem", id=gun, price=price, priceObj=path + "priceObj",
                priceText=path + "priceObj/priceText", buyBtn=path + "buyBtn",
                UseBtn=path + "UseBtn", UsedBtn=path + "UsedBtn")
    x = (gun - 1.5) * (CARD_SIZE[0] + 8)
    return obj(f"skinItems[{gun}]", comp("Image", color=CARD, sprite="Pictures/Card"), item,
               rect=at([x, -20], CARD_SIZE), children=[
                   label("name", name, [0, 112], [116, 32], font=22, colour=INK),
                   picture("gun", f"Pictures/Gun{gun}", [0, 58], [104, 52]),  # clear of the edges
                   obj("priceObj", comp("Image", color=[0.1, 0.12, 0.2, 0.85],
                                        sprite="Pictures/Button"),
                       rect=at([0, 2], [110, 38]), children=[
                           picture("coin", "Pictures/Coin", [-34, 0], [26, 26]),
                           label("priceText", "X" + str(price), [12, 0], [72, 32], font=22,
                                 colour=[1, 0.86, 0.35, 1]),
                       ]),
                   button("buyBtn", [0, -96], [108, 52], GREEN, words["buy"]),
                   button("UseBtn", [0, -96], [108, 52], BLUE, words["use"]),
                   button("UsedBtn", [0, -96], [108, 52], [0.98, 0.75, 0.2, 1], words["used"],
                          font=22, text_colour=INK),
               ])


def shop_panel():
    words = TEXTS
    fields = {"coins": DIALOG + "coins", "CloseBtn": DIALOG + "CloseBtn",
              "GetCoinsBtn": DIALOG + "GetCoinsBtn",
              "skinItems": [f"{DIALOG}skinItems[{gun}]" for gun in range(len(GUNS))]}
    # The balance and its get-more button, on the title band's left.
    band = [0.5, 1]
    wallet = [
        picture("coinIcon", "Pictures/Coin", [-250, -HEADER / 2], [34, 34], anchor=band),
        label("coins", "0", [-228, -HEADER / 2], [96, 40], font=26, alignment=3,
              pivot=[0, 0.5], anchor=band),
        button("GetCoinsBtn", [-118, -HEADER / 2], [40, 40], GREEN, "+", font=28,
               sprite="Pictures/Circle", anchor=band),
    ]
    cards = [skin_item(gun, name, price, words) for gun, (name, price) in enumerate(GUNS)]
    return panel("ShopPanel", fields, SIZE,
                 header(words["title"], BLUE, extra=[*wallet, close_button("CloseBtn")])
                 + cards)
