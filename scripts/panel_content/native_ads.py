"""The host's native-ad cards: the full card over the game and the icon card
the host places against a screen edge. Each element is named like the field of
ADCanvasInfo / ADCanvasIconInfo that refers to it; the host's record fills
the texts and pictures, and sizes and places the close area.

The full card lays out on its own canvas (refitted to the screen's shape on
its first frame); the icon card keeps the game's reference canvas.
"""

from mission_content.content import WHITE, call, comp, obj
from mission_content.controls import FULL
from panel_content.widgets import BLUE, CARD, INK, at
from panel_content.widgets import text as sized_text


def text(*args, **kwargs):
    # The cards' canvas takes its own box from the screen's shape: its words keep their size.
    return sized_text(*args, upright_font=None, **kwargs)

CARD_SIZE = [560, 330]
MEDIA = [300, 170]
GUTTER = 16  # between a picture and the words beside it: a glyph's overhang stays clear
CLOSE_ICON = [0.25, 0.27, 0.33, 1]
ORDER_CARD, ORDER_ICON = 30, 29  # over the panels and the shared canvas


def image(colour=WHITE, **fields):
    return comp("Image", color=colour, preserveAspect=True, **fields)


def clickable(name, rect, *components, method, children=(), active=None, target=""):
    """An element the player taps: its Image takes the pointer, its Button calls
    the card's handler."""
    return obj(name, *components, comp("Button", onClick=[call(method, target=target)]),
               rect=rect, active=active, children=list(children))


def media_groups(prefix, target, size):
    """The four media groups of a card, hidden until an ad asks for one; a tap
    on a picture is a click on the ad."""
    w, h = size
    thumb = [(w - 16) / 3, h * 0.34]
    three_images = [obj(f"{prefix}AdThreeImages[{i}]", image([0.85, 0.87, 0.92, 1]),
                        rect=at([-w / 2 + 4 + thumb[0] / 2 + i * (thumb[0] + 4), -h / 2 + 4 + thumb[1] / 2],
                                thumb))
                    for i in range(3)]
    picture = at([0, 0], size)
    hit = comp("Image", color=[0, 0, 0, 0])  # takes the tap over the picture
    return [
        clickable(f"{prefix}AdImageGroup", picture, hit, method="clickNativeBtn", target=target,
                  active=False, children=[
                      obj(f"{prefix}AdImage", image(raycastTarget=False), rect=FULL)]),
        clickable(f"{prefix}AdSmallGroup", picture, hit, method="clickNativeBtn", target=target,
                  active=False, children=[
                      obj(f"{prefix}AdSmallImage", image(raycastTarget=False),
                          rect=at([0, 0], [h, h]))]),
        clickable(f"{prefix}AdThreeGroup", picture, image(), method="clickNativeBtn",
                  target=target, active=False, children=three_images),
        clickable(f"{prefix}AdVideoGroup", picture, hit, method="clickNativeBtn", target=target,
                  active=False, children=[
                      obj(f"{prefix}Advideo", image(raycastTarget=False), rect=FULL)]),
    ]


def close_area(name, icon_name, target):
    """The host's close area, sized and placed from the card's top left by the
    ad's config and tinted only for a test ad, with the close mark at its centre."""
    return clickable(name, at([0, 0], [0, 0], anchor=[0, 1], pivot=[0, 1]),
                     image([0, 1, 34 / 255, 0]), method="clickNativeCloseBg", target=target,
                     children=[clickable(icon_name, at([0, 0], [30, 30]),
                                         image(CLOSE_ICON, sprite="Pictures/Circle"),
                                         *text("X", 18), method="onNativeClose",
                                         target=target)])


def ad_badge(size=18):
    return obj("badge", comp("Image", color=[0, 0, 0, 0.45], raycastTarget=False),
               rect=at([22, -12], [36, 20], anchor=[0, 1]),
               children=[obj("label", *text(("Ad", "广告"), size - 4), rect=FULL)])


def card_canvas(name, order, component, children):
    return obj(name, comp("Canvas", sortingOrder=order),
               comp("CanvasScaler", referenceResolution=[1024, 576], matchWidthOrHeight=1),
               component, rect=FULL, children=children)


def native_card():
    base = "ADCanvasInfo/NativeAd/card/"
    fields = {
        "NativeAd": "ADCanvasInfo/NativeAd",
        **{f: base + f for f in ("AdImageGroup", "AdSmallGroup", "AdThreeGroup", "AdVideoGroup",
                                 "AdTextGroup", "AdCloseBtn", "AdBtn")},
        "AdImage": base + "AdImageGroup/AdImage",
        "AdSmallImage": base + "AdSmallGroup/AdSmallImage",
        "AdThreeImages": [base + f"AdThreeGroup/AdThreeImages[{i}]" for i in range(3)],
        "Advideo": base + "AdVideoGroup/Advideo",
        "AdCloseIcon": base + "AdCloseBtn/AdCloseIcon",
        "AdSourceText": base + "AdTextGroup/AdSourceText",
        "AdTitle": base + "AdTextGroup/AdTitle",
        "AdBtnText": base + "AdBtn/AdBtnText",
    }
    target = "ADCanvasInfo"
    margin = 20
    media_at = [-CARD_SIZE[0] / 2 + margin + MEDIA[0] / 2, 10]
    groups = media_groups("", target, MEDIA)
    for group in groups:
        group["rect"]["position"] = media_at
    # The words and the action button share the column right of the picture.
    column_left = media_at[0] + MEDIA[0] / 2 + GUTTER
    column = [CARD_SIZE[0] / 2 - margin - column_left, 190]
    column_x = column_left + column[0] / 2
    texts = clickable("AdTextGroup", at([column_x, 40], column),
                      comp("Image", color=[0, 0, 0, 0]), method="clickNativeTextGroup",
                      target=target, children=[
                          obj("AdTitle", *text("", 24, INK, alignment=0),
                              rect=at([0, 30], [column[0], 130])),
                          obj("AdSourceText", *text("", 18, [0.35, 0.38, 0.45, 1], alignment=6),
                              rect=at([0, -75], [column[0], 40])),
                      ])
    action = obj("AdBtn", comp("Image", color=BLUE, sprite="Pictures/Button"),
                 comp("Button", onClick=[call("clickNativeBtn", target=target),
                                         call("onNativeDownload", target=target)]),
                 rect=at([column_x, -115], [column[0], 56]),
                 children=[obj("AdBtnText", *text("", 24), rect=FULL)])
    card = obj("card", image(CARD), rect=at([0, 0], CARD_SIZE), children=[
        *groups, texts, action, ad_badge(),
        close_area("AdCloseBtn", "AdCloseIcon", target)])
    root = obj("NativeAd", active=False, rect=FULL, children=[
        obj("backdrop", comp("Image", color=[0, 0, 0, 0.55]), rect=FULL), card])
    return card_canvas(target, ORDER_CARD, comp("ADCanvasInfo", **fields), [root])


def icon_card():
    card = "ADCanvasIconInfo/Icon_NativeGroup/Icon_NativeAd/"
    mini = "ADCanvasIconInfo/Icon_NativeGroup/Icon_miniAD/"
    fields = {
        "Icon_NativeGroup": "ADCanvasIconInfo/Icon_NativeGroup",
        "Icon_NativeAd": card[:-1],
        **{"Icon_" + f: card + "Icon_" + f for f in ("AdImageGroup", "AdSmallGroup",
                                                      "AdThreeGroup", "AdVideoGroup",
                                                      "AdTextGroup", "AdCloseBtn")},
        "Icon_AdImage": card + "Icon_AdImageGroup/Icon_AdImage",
        "Icon_AdSmallImage": card + "Icon_AdSmallGroup/Icon_AdSmallImage",
        "Icon_AdThreeImages": [card + f"Icon_AdThreeGroup/Icon_AdThreeImages[{i}]"
                               for i in range(3)],
        "Icon_Advideo": card + "Icon_AdVideoGroup/Icon_Advideo",
        "Icon_AdCloseIcon": card + "Icon_AdCloseBtn/Icon_AdCloseIcon",
        "Icon_AdSourceText": card + "Icon_AdTextGroup/Icon_AdSourceText",
        "Icon_AdTitle": card + "Icon_AdTextGroup/Icon_AdTitle",
        "Icon_miniAD": mini[:-1],
        "Icon_miniAdImage": mini + "Icon_miniAdImage",
        "Icon_miniAdCloseBtn": mini + "Icon_miniAdCloseBtn",
        "Icon_miniAdCloseIcon": mini + "Icon_miniAdCloseBtn/Icon_miniAdCloseIcon",
    }
    target = "ADCanvasIconInfo"
    size, picture, margin = [300, 126], [110, 110], 8
    groups = media_groups("Icon_", target, picture)
    for group in groups:
        group["rect"]["position"] = [-size[0] / 2 + margin + picture[0] / 2, 0]
    column_left = -size[0] / 2 + margin + picture[0] + GUTTER
    column = size[0] / 2 - margin - column_left
    texts = clickable("Icon_AdTextGroup", at([column_left + column / 2, 0], [column, 110]),
                      comp("Image", color=[0, 0, 0, 0]), method="clickNativeTextGroup",
                      target=target, children=[
                          obj("Icon_AdTitle", *text("", 20, INK, alignment=0),
                              rect=at([0, 14], [column, 80])),
                          obj("Icon_AdSourceText", *text("", 15, [0.35, 0.38, 0.45, 1],
                                                          alignment=6),
                              rect=at([0, -40], [column, 26])),
                      ])
    ad = obj("Icon_NativeAd", image(CARD), active=False, rect=at([0, 0], size),
             children=[*groups, texts, ad_badge(16),
                       close_area("Icon_AdCloseBtn", "Icon_AdCloseIcon", target)])
    mini_ad = obj("Icon_miniAD", active=False, rect=at([0, 0], [96, 96]), children=[
        clickable("Icon_miniAdImage", FULL, image(), method="clickNativeBtn", target=target),
        ad_badge(16),
        close_area("Icon_miniAdCloseBtn", "Icon_miniAdCloseIcon", target)])
    group = obj("Icon_NativeGroup", active=False, rect=FULL, children=[ad, mini_ad])
    return obj(target, comp("Canvas", sortingOrder=ORDER_ICON),
               comp("CanvasScaler", referenceResolution=[1024, 576], screenMatchMode=1),
               comp("ADCanvasIconInfo", **fields), rect=FULL, children=[group])


def native_ads():
    """Both cards, for a scene to hold as one object ("NativeAds")."""
    return obj("NativeAds", children=[native_card(), icon_card()])
