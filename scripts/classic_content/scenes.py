"""The classic menus' scenes: the menu ("MenuScene"), the level selection
("LevelSelection"), the loading scene ("Loading"), the gun selection
("GunSelection") and the coin store ("store").

Each is one canvas whose root carries the scene's script, so every field and
click target is a path from that root. Reference pixels 1024 x 576, kept
whole on every screen shape (the canvas expands along one side), and 640 x 1024
on an upright screen: there a row too wide for the narrow box takes an upright
box of its own (UprightRect), and cards laid out in a FitGrid take the columns
that show them largest. Every
player-facing text is an (English, Chinese) pair, shown in the display
language (panel_content.widgets.text).
"""

import math

from mission_content.content import WHITE, call, comp, obj, visual
from mission_content.controls import (BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, GOLD, PANEL, TOP,
                                      TOP_LEFT, TOP_RIGHT, scaler)
from panel_content.widgets import BACK_KEYS, BLUE, FULL, GREEN, GREY, ORANGE, at, label, text

TEAL = [0.15, 0.6, 0.7, 1]
PURPLE = [0.55, 0.4, 0.85, 1]
RED = [0.85, 0.3, 0.28, 1]
SHADE = [0.02, 0.03, 0.08, 0.78]
LEVELS = 10


def button(name, anchor, position, size, colour, words, on_click, font=24, active=None,
           extra=(), children=()):
    """A button wired in the scene: its picture, its clicks, the caption as
    the child "label" (before any other children)."""
    kids = [obj("label", *text(words, font), rect=FULL), *children]
    return obj(name, comp("Image", color=colour, sprite="Pictures/Button"),
               comp("Button", onClick=on_click), *extra, active=active,
               rect=at(position, size, anchor=anchor), children=kids)


def canvas(name, script, children, **fields):
    return obj(name, comp("Canvas"), scaler(), comp(script, **fields), rect=FULL,
               children=children)


def upright(position, size, anchor=CENTRE):
    """The box an object takes on an upright screen instead of its own."""
    return comp("UprightRect", anchorMin=list(anchor), anchorMax=list(anchor),
                position=list(position), size=list(size))


def upright_too(o, position, size, anchor=CENTRE):
    o.setdefault("components", []).append(upright(position, size, anchor))
    return o


def grid(name, position, size, cell, spacing, upright_box, children):
    """Cards in a box that holds them in one layout on a wide screen (the box is
    the cards' own span there) and takes the columns that show them largest in
    the taller upright box, (position, size)."""
    return obj(name, upright(*upright_box),
               comp("FitGrid", cellSize=list(cell), spacing=list(spacing), maxScale=1.5),
               rect=at(position, size), children=children)


def backdrop(sprite, shade=0.0):
    under = [obj("background", comp("Image", color=WHITE, sprite=sprite, raycastTarget=False),
                 rect=FULL)]
    if shade:
        under.append(obj("shade", comp("Image", color=[0, 0, 0, shade], raycastTarget=False),
                         rect=FULL))
    return under


def click_sound(name):
    return obj(name, comp("AudioSource", clip="Sounds/Button", playOnAwake=False))


def title(words, upright_y=-130):
    """Upright, below the corner buttons, which a 640 px box brings under it."""
    return upright_too(label("title", words, [0, -50], [700, 64], 44, GOLD, anchor=TOP),
                       [0, upright_y], [600, 64], TOP)


def to_scene(name, anchor, position, size, colour, words, scene, parent):
    """A button that leaves for another scene (SceneLink)."""
    return button(name, anchor, position, size, colour, words,
                  [call("Open", target=f"{parent}/{name}")],
                  extra=[comp("SceneLink", scene=scene)])


def dialog(name, size, heading, buttons):
    return obj(name, comp("Image", color=PANEL), active=False, rect=at([0, 0], size),
               children=[label("message", heading, [0, size[1] / 2 - 55], [size[0] - 40, 70], 28),
                         *buttons])


# ---- the classic menu -----------------------------------------------------------------------

def menu_scene():
    root = "Menu"

    def on(method):
        return [call(method, target=root)]

    menu_panel = obj("MenuPanel", rect=FULL, children=[
        title(("City Missions", "城市任务"), -200),
        upright_too(label("subtitle", ("Classic menu", "经典菜单"), [0, -106], [500, 36],
                          anchor=TOP), [0, -256], [500, 36], TOP),
        # Upright, the row of three stands as a column and the row of four as two.
        button("playBtn", CENTRE, [0, 40], [300, 92], ORANGE, ("PLAY", "开始"), on("Play"), 44,
               extra=[upright([0, 170], [300, 92])]),
        button("storeBtn", CENTRE, [-240, -90], [200, 60], BLUE, ("Coin store", "金币商店"),
               on("store"), extra=[upright([0, 60], [260, 64])]),
        button("settingsBtn", CENTRE, [0, -90], [200, 60], GREY, ("Settings", "设置"),
               on("Settings"), extra=[upright([0, -20], [260, 64])]),
        button("quitBtn", CENTRE, [240, -90], [200, 60], RED, ("Quit", "退出"), on("Quit"),
               extra=[BACK_KEYS, upright([0, -100], [260, 64])]),
        button("ldrBtn", BOTTOM, [-330, 60], [190, 52], TEAL, ("Leaderboard", "排行榜"),
               on("Ldr"), 20, extra=[upright([-105, 230], [200, 56], BOTTOM)]),
        button("achBtn", BOTTOM, [-110, 60], [190, 52], TEAL, ("Achievements", "成就"),
               on("ach"), 20, extra=[upright([105, 230], [200, 56], BOTTOM)]),
        button("shrBtn", BOTTOM, [110, 60], [190, 52], PURPLE, ("Share", "分享"), on("shr"), 20,
               extra=[upright([-105, 160], [200, 56], BOTTOM)]),
        button("moreBtn", BOTTOM, [330, 60], [190, 52], PURPLE, ("More games", "更多游戏"),
               on("MoreGames"), 20, extra=[upright([105, 160], [200, 56], BOTTOM)]),
        button("noAdsBtn", TOP_RIGHT, [-110, -44], [180, 52], GREY, ("No ads", "去广告"),
               on("Noads"), 20),
        # The game-services sign-in; the services show its state on this picture.
        button("SignIn", TOP_LEFT, [110, -44], [180, 52], GREEN, ("Sign in", "登录"),
               on("GPlusSignIn"), 20),
        to_scene("mainMenuBtn", TOP_LEFT, [110, -110], [180, 52], BLUE, ("Main menu", "主菜单"),
                 "Menu", f"{root}/MenuPanel"),
    ])
    settings = dialog("SettingsPanel", [460, 260], ("Settings", "设置"), [
        button("Musicoff", CENTRE, [0, 10], [260, 60], GREEN, ("Music: on", "音乐：开"),
               on("MusicOff")),
        button("Musicon", CENTRE, [0, 10], [260, 60], GREY, ("Music: off", "音乐：关"),
               on("MusicOn"), active=False),
        button("closeBtn", CENTRE, [0, -80], [200, 56], BLUE, ("Close", "关闭"),
               on("SettingsClose"), extra=[BACK_KEYS]),
    ])
    quit_view = dialog("QuitPanel", [460, 240], ("Leave the game?", "要退出游戏吗？"), [
        button("yesBtn", CENTRE, [-100, -50], [160, 60], RED, ("Yes", "是"), on("Yes")),
        button("noBtn", CENTRE, [100, -50], [160, 60], GREEN, ("No", "否"), on("no"),
               extra=[BACK_KEYS]),
    ])
    return {"objects": [canvas(root, "Menu", [
        *backdrop("Pictures/BgSunset"), menu_panel, settings, quit_view, click_sound("BtnCLick"),
    ], SettingsPanel=f"{root}/SettingsPanel", MenuPanel=f"{root}/MenuPanel",
        QuitPanel=f"{root}/QuitPanel", Musicon=f"{root}/SettingsPanel/Musicon",
        Musicoff=f"{root}/SettingsPanel/Musicoff", BtnCLick=f"{root}/BtnCLick")]}


# ---- the level selection --------------------------------------------------------------------

def level_card(n, root):
    """Level n's button, a card of the levels' FitGrid; its lock cover lies over
    it and takes the taps until the level is unlocked."""
    cover = obj(f"LockedLevels[{n - 1}]", comp("Image", color=SHADE), comp("Button"), rect=FULL,
                children=[obj("lock", comp("Image", color=WHITE, sprite="Pictures/Lock",
                                           preserveAspect=True, raycastTarget=False),
                              rect=at([0, 0], [56, 56]))])
    return obj(f"Levels[{n - 1}]", comp("Image", color=BLUE, sprite="Pictures/Card"),
               comp("Button", onClick=[call(f"btn{n}", target=root)]),
               rect=at([0, 0], [150, 140]),
               children=[label("number", str(n), [0, 0], [140, 100], 48), cover])


def level_selection_scene():
    root = "LevelSelection"
    levels = [level_card(n, root) for n in range(1, LEVELS + 1)]
    return {"objects": [canvas(root, "LevelSelection", [
        *backdrop("Pictures/BgCity", 0.35),
        title(("Select a level", "选择关卡"), -90),
        grid("levels", [0, -10], [830, 300], [150, 140], [20, 20], ([0, -10], [600, 760]),
             levels),
        button("backBtn", BOTTOM_LEFT, [130, 50], [200, 60], GREY, ("Back", "返回"),
               [call("LsClose", target=root)], extra=[BACK_KEYS]),
        button("videoBtn", BOTTOM_RIGHT, [-190, 50], [320, 60], GREEN,
               ("Watch a video: one more level", "看视频：多开一关"),
               [call("Unlockalllevels", target=root)], 20),
        click_sound("lvlclc"),
    ], LockedLevels=[f"{root}/levels/Levels[{i}]/LockedLevels[{i}]" for i in range(LEVELS)],
        Levels=[f"{root}/levels/Levels[{i}]" for i in range(LEVELS)], lvlclc=f"{root}/lvlclc")]}


# ---- the loading scene ----------------------------------------------------------------------

def spokes(count, length, colour):
    return [obj(f"spoke {i}", visual("box", [length, 0.22, 0.22], colour),
                rotation=[0, 0, 180 * i / count]) for i in range(count)]


def ring(count, radius, colour):
    return [obj(f"light {i}", visual("sphere", 0.35 + 0.05 * i, colour),
                position=[radius * math.cos(2 * math.pi * i / count),
                          radius * math.sin(2 * math.pi * i / count), 0])
            for i in range(count)]


def loading_scene():
    """A wheel and a ring of lights turn in front of the camera (the canvas
    draws no turned pictures), over the words and a band that fades in."""
    words = "LoadingCanvas"
    band = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 0],
            "size": [0, 150]}
    return {"objects": [
        obj("Loadingscene", comp("Loadingscene")),
        obj("Main Camera", comp("Camera", fieldOfView=50, backgroundColor=[0.05, 0.07, 0.13, 1]),
            position=[0, 0, -12]),
        obj("Directional Light", comp("Light", color=[1, 1, 1], intensity=1.1),
            rotation=[30, 20, 0]),
        obj("wheel", comp("LoadingWheel", num=4), visual("cylinder", [1, 0.3, 1], GOLD),
            position=[0, 1, 0], children=spokes(4, 2.6, ORANGE)),
        obj("rotater", comp("loadRotater", bg=f"{words}/bg", loadingTxt=f"{words}/loadingTxt"),
            position=[0, 1, 0], children=ring(8, 2.4, [0.4, 0.75, 1, 1])),
        obj(words, comp("Canvas"), scaler(), rect=FULL, children=[
                obj("bg", comp("Image", color=[0.1, 0.14, 0.26, 0.92], raycastTarget=False),
                    rect=band, children=[
                        label("hint", ("Get ready for your mission", "准备执行任务"), [0, 40],
                              [800, 36], 22, [0.8, 0.85, 1, 1], anchor=BOTTOM)]),
                # "Loading." with its running dots is the scene's own text.
                label("loadingTxt", "Loading.", [40, 95], [220, 50], 36, alignment=3,
                      anchor=BOTTOM),
            ]),
    ]}


# ---- the gun selection ----------------------------------------------------------------------

def gun_picture(barrel, body, colour):
    """A gun drawn in blocks: barrel, body, grip."""
    def block(name, position, size, tint):
        return obj(name, comp("Image", color=tint, raycastTarget=False), rect=at(position, size))
    return obj("picture", rect=at([0, 55], [360, 150]), children=[
        block("barrel", [barrel / 2 - 60, 25], [barrel, 22], [0.2, 0.2, 0.22, 1]),
        block("body", [-40, 10], [body, 50], colour),
        block("grip", [-40 - body / 2 + 30, -40], [36, 70], [0.3, 0.2, 0.12, 1]),
    ])


def coin(position, size):
    return obj("coin", comp("Image", color=WHITE, sprite="Pictures/Coin", preserveAspect=True,
                            raycastTarget=False), rect=at(position, size, anchor=[0, 0.5]))


def gun_view(n, name, price, picture, root):
    view = f"Gun{n}"
    select = [call("Select", target=root)]
    children = [gun_picture(*picture), label("name", name, [0, -50], [400, 44], 32, GOLD)]
    if price:
        children += [
            button(f"{view}buy", CENTRE, [0, -120], [240, 64], ORANGE,
                   (f"   Buy {price}", f"   {price} 购买"), [call(f"buy{n}", target=root)],
                   children=[coin([26, 0], [32, 32])]),
            button(f"{view}select", CENTRE, [0, -120], [240, 64], GREEN, ("Select", "选择"),
                   select, active=False),
        ]
    else:
        children.append(button("select", CENTRE, [0, -120], [240, 64], GREEN, ("Select", "选择"),
                               select))
    return obj(view, comp("Image", color=PANEL), active=n == 1, rect=at([0, -20], [460, 340]),
               children=children)


def gun_selection_scene():
    root = "GunSelection"
    guns = "guns"
    coins = obj("coins", rect=at([-120, -44], [200, 52], anchor=TOP_RIGHT), children=[
        coin([20, 0], [36, 36]),
        obj("amount", *text("0", 30, alignment=3), comp("CoinsText"),
            rect=at([110, 0], [140, 44], anchor=[0, 0.5])),
    ])
    return {"objects": [canvas(root, "GunSelection", [
        *backdrop("Pictures/BgDay", 0.4),
        title(("Choose your gun", "选择枪械")),
        coins,
        obj(guns, rect=FULL, children=[
            gun_view(1, ("Pistol", "手枪"), 0, (90, 110, [0.45, 0.45, 0.5, 1]), root),
            gun_view(2, ("Rifle", "步枪"), 6000, (220, 150, [0.35, 0.45, 0.3, 1]), root),
            gun_view(3, ("Sniper", "狙击枪"), 8000, (250, 170, [0.25, 0.3, 0.4, 1]), root),
        ]),
        # Upright, the arrows go under the gun: beside it they would leave a 640 px box.
        button("Prev", CENTRE, [-300, 0], [80, 80], BLUE, "<", [call("Prevs", target=root)], 40,
               active=False, extra=[upright([-110, -270], [90, 90])]),
        button("next", CENTRE, [300, 0], [80, 80], BLUE, ">", [call("Next", target=root)], 40,
               extra=[upright([110, -270], [90, 90])]),
        button("backBtn", TOP_LEFT, [110, -44], [180, 52], GREY, ("Back", "返回"),
               [call("back", target=root)], 22, extra=[BACK_KEYS]),
        button("AdBtn", BOTTOM_RIGHT, [-190, 50], [320, 60], PURPLE,
               ("Watch a video: every gun", "看视频：解锁全部枪械"),
               [call("Unlockallguns", target=root)], 20),
        click_sound("gnsl"),
    ], **{f"Gun{n}": f"{root}/{guns}/Gun{n}" for n in (1, 2, 3)},
        **{f"Gun{n}{what}": f"{root}/{guns}/Gun{n}/Gun{n}{what}" for n in (2, 3)
           for what in ("select", "buy")},
        Prev=f"{root}/Prev", next=f"{root}/next", AdBtn=f"{root}/AdBtn",
        gnsl=f"{root}/gnsl")]}


# ---- the coin store -------------------------------------------------------------------------

def coin_pack(n, coins, price, root):
    """A card of the store's FitGrid, which places it."""
    return obj(f"pack{n}", comp("Image", color=PANEL), rect=at([0, 0], [240, 280]), children=[
        obj("coin", comp("Image", color=WHITE, sprite="Pictures/Coin", preserveAspect=True,
                         raycastTarget=False), rect=at([0, 70], [70 + 15 * n, 70 + 15 * n])),
        label("amount", (f"{coins} coins", f"{coins} 金币"), [0, -10], [220, 40], 28, GOLD),
        button("buyBtn", CENTRE, [0, -90], [180, 60], ORANGE, price,
               [call(f"Buy{n}", target=root)], 28),
    ])


def store_scene():
    root = "store"
    return {"objects": [canvas(root, "store", [
        *backdrop("Pictures/BgSunset", 0.4),
        title(("Coin store", "金币商店")),
        grid("packs", [0, 10], [800, 280], [240, 280], [40, 40], ([0, -30], [600, 700]), [
            coin_pack(1, 5000, "$0.99", root),
            coin_pack(2, 20000, "$2.99", root),
            coin_pack(3, 60000, "$6.99", root),
        ]),
        upright_too(label("note", ("Purchases are not available in this version.",
                                   "此版本暂不支持购买。"),
                          [0, 40], [800, 36], 20, [0.85, 0.85, 0.9, 1], anchor=BOTTOM),
                    [0, 40], [600, 36], BOTTOM),
        button("closeBtn", TOP_LEFT, [110, -44], [180, 52], GREY, ("Close", "关闭"),
               [call("Close", target=root)], 22, extra=[BACK_KEYS]),
        click_sound("storeclick"),
    ], storeclick=f"{root}/storeclick")]}


SCENES = {
    "MenuScene": menu_scene,
    "LevelSelection": level_selection_scene,
    "Loading": loading_scene,
    "GunSelection": gun_selection_scene,
    "store": store_scene,
}
