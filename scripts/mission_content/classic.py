"""The classic menus' scenes: the menu ("MenuScene"), the level selection
("LevelSelection"), the loading scene ("Loading"), the gun selection
("GunSelection") and the coin store ("store").

Each is one canvas whose root carries the scene's script, so every field and
click target is a path from that root. Reference pixels 1024 x 576. Every
player-facing text has its Chinese and English words (LanguageTextComponent).
"""

import math

from mission_content.content import WHITE, call, comp, obj, visual
from mission_content.controls import (BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, FULL, OK_GREEN,
                                      PANEL, TOP, TOP_LEFT, TOP_RIGHT, rect)

ORANGE = [0.98, 0.6, 0.15, 1]
BLUE = [0.22, 0.48, 0.88, 1]
TEAL = [0.15, 0.6, 0.7, 1]
PURPLE = [0.55, 0.4, 0.85, 1]
RED = [0.85, 0.3, 0.28, 1]
GREY = [0.35, 0.38, 0.45, 1]
GOLD = [1, 0.8, 0.2, 1]
SHADE = [0.02, 0.03, 0.08, 0.78]
LEVELS = 10


def said(en, zh, font=24, colour=WHITE):
    """A centred text in both display languages."""
    return [comp("Text", text=en, fontSize=font, alignment=4, color=colour, raycastTarget=False),
            comp("LanguageTextComponent", EnglishText=en, ChineseText=zh)]


def label(name, en, zh, size, position=(0, 0), anchor=CENTRE, font=24, colour=WHITE):
    return obj(name, *said(en, zh, font, colour), rect=rect(anchor, position, size))


def button(name, anchor, position, size, colour, en, zh, on_click, font=24, active=None,
           extra=(), children=()):
    """A button's picture with its caption as a child, so that the picture
    may also carry a component of its own."""
    kids = list(children)
    if en:
        kids.insert(0, obj("label", *said(en, zh, font), rect=FULL))
    return obj(name, comp("Image", color=colour, sprite="Pictures/Button"),
               comp("Button", onClick=on_click), *extra, active=active,
               rect=rect(anchor, position, size), children=kids)


def canvas(name, script, children, **fields):
    return obj(name, comp("Canvas"),
               comp("CanvasScaler", referenceResolution=[1024, 576], matchWidthOrHeight=0.5),
               comp(script, **fields), rect=FULL, children=children)


def backdrop(sprite):
    return obj("background", comp("Image", color=WHITE, sprite=sprite, raycastTarget=False),
               rect=FULL)


def click_sound(name):
    return obj(name, comp("AudioSource", clip="Sounds/Button", playOnAwake=False))


def title(en, zh):
    return label("title", en, zh, [700, 64], (0, -50), TOP, 44, GOLD)


def to_scene(name, anchor, position, size, colour, en, zh, scene, root):
    """A button that leaves for another scene (SceneLink)."""
    return button(name, anchor, position, size, colour, en, zh,
                  [call("Open", target=f"{root}/{name}")],
                  extra=[comp("SceneLink", scene=scene)])


def dialog(name, size, heading, buttons, children=()):
    zh, en = heading
    return obj(name, comp("Image", color=PANEL), active=False, rect=rect(CENTRE, (0, 0), size),
               children=[label("message", en, zh, [size[0] - 40, 70], (0, size[1] / 2 - 55), font=28),
                         *children, *buttons])


# ---- the classic menu -----------------------------------------------------------------------

def menu_scene():
    root = "Menu"

    def on(method):
        return [call(method, target=root)]

    menu_panel = obj("MenuPanel", rect=FULL, children=[
        title("City Missions", "城市任务"),
        label("subtitle", "Classic menu", "经典菜单", [500, 36], (0, -106), TOP, 24),
        button("playBtn", CENTRE, (0, 40), [300, 92], ORANGE, "PLAY", "开始", on("Play"), 44),
        button("storeBtn", CENTRE, (-240, -90), [200, 60], BLUE, "Coin store", "金币商店",
               on("store")),
        button("settingsBtn", CENTRE, (0, -90), [200, 60], GREY, "Settings", "设置",
               on("Settings")),
        button("quitBtn", CENTRE, (240, -90), [200, 60], RED, "Quit", "退出", on("Quit")),
        button("ldrBtn", BOTTOM, (-330, 60), [190, 52], TEAL, "Leaderboard", "排行榜",
               on("Ldr"), 20),
        button("achBtn", BOTTOM, (-110, 60), [190, 52], TEAL, "Achievements", "成就",
               on("ach"), 20),
        button("shrBtn", BOTTOM, (110, 60), [190, 52], PURPLE, "Share", "分享", on("shr"), 20),
        button("moreBtn", BOTTOM, (330, 60), [190, 52], PURPLE, "More games", "更多游戏",
               on("MoreGames"), 20),
        button("noAdsBtn", TOP_RIGHT, (-110, -44), [180, 52], GREY, "No ads", "去广告",
               on("Noads"), 20),
        # The game-services sign-in; the services show its state on this picture.
        button("SignIn", TOP_LEFT, (110, -44), [180, 52], OK_GREEN, "Sign in", "登录",
               on("GPlusSignIn"), 20),
        to_scene("mainMenuBtn", TOP_LEFT, (110, -110), [180, 52], BLUE, "Main menu", "主菜单",
                 "Menu", f"{root}/MenuPanel"),
    ])
    settings = dialog("SettingsPanel", [460, 260], ("设置", "Settings"), [
        button("Musicoff", CENTRE, (0, 10), [260, 60], OK_GREEN, "Music: on", "音乐：开",
               on("MusicOff")),
        button("Musicon", CENTRE, (0, 10), [260, 60], GREY, "Music: off", "音乐：关",
               on("MusicOn"), active=False),
        button("closeBtn", CENTRE, (0, -80), [200, 56], BLUE, "Close", "关闭", on("SettingsClose")),
    ])
    quit_view = dialog("QuitPanel", [460, 240], ("要退出游戏吗？", "Leave the game?"), [
        button("yesBtn", CENTRE, (-100, -50), [160, 60], RED, "Yes", "是", on("Yes")),
        button("noBtn", CENTRE, (100, -50), [160, 60], OK_GREEN, "No", "否", on("no")),
    ])
    return {"objects": [canvas(root, "Menu", [
        backdrop("Pictures/BgSunset"), menu_panel, settings, quit_view, click_sound("BtnCLick"),
    ], SettingsPanel=f"{root}/SettingsPanel", MenuPanel=f"{root}/MenuPanel",
        QuitPanel=f"{root}/QuitPanel", Musicon=f"{root}/SettingsPanel/Musicon",
        Musicoff=f"{root}/SettingsPanel/Musicoff", BtnCLick=f"{root}/BtnCLick")]}


# ---- the level selection --------------------------------------------------------------------

def level_card(n, root):
    """Level n's button; its lock cover lies over it and takes the taps until
    the level is unlocked."""
    x = -340 + 170 * ((n - 1) % 5)
    y = 70 if n <= 5 else -90
    cover = obj(f"LockedLevels[{n - 1}]", comp("Image", color=SHADE), comp("Button"), rect=FULL,
                children=[obj("lock", comp("Image", color=WHITE, sprite="Pictures/Lock",
                                           preserveAspect=True, raycastTarget=False),
                              rect=rect(CENTRE, (0, 0), [56, 56]))])
    return obj(f"Levels[{n - 1}]", comp("Image", color=BLUE, sprite="Pictures/Card"),
               comp("Button", onClick=[call(f"btn{n}", target=root)]),
               rect=rect(CENTRE, (x, y), [150, 140]),
               children=[label("number", str(n), str(n), [140, 100], font=48), cover])


def level_selection_scene():
    root = "LevelSelection"
    levels = [level_card(n, root) for n in range(1, LEVELS + 1)]
    return {"objects": [canvas(root, "LevelSelection", [
        backdrop("Pictures/BgCity"),
        obj("shade", comp("Image", color=[0, 0, 0, 0.35], raycastTarget=False), rect=FULL),
        title("Select a level", "选择关卡"),
        obj("levels", rect=FULL, children=levels),
        button("backBtn", BOTTOM_LEFT, (130, 50), [200, 60], GREY, "Back", "返回",
               [call("LsClose", target=root)]),
        button("videoBtn", BOTTOM_RIGHT, (-190, 50), [320, 60], OK_GREEN,
               "Watch a video: one more level", "看视频：多开一关",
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
        obj(words, comp("Canvas"),
            comp("CanvasScaler", referenceResolution=[1024, 576], matchWidthOrHeight=0.5),
            rect=FULL, children=[
                obj("bg", comp("Image", color=[0.1, 0.14, 0.26, 0.92], raycastTarget=False),
                    rect=band, children=[
                        label("hint", "Get ready for your mission", "准备执行任务",
                              [800, 36], (0, 40), BOTTOM, 22, [0.8, 0.85, 1, 1])]),
                # "Loading." with its running dots is the scene's own text.
                obj("loadingTxt", comp("Text", text="Loading.", fontSize=36, alignment=3,
                                       color=WHITE, raycastTarget=False),
                    rect=rect(BOTTOM, (40, 95), [220, 50])),
            ]),
    ]}


# ---- the gun selection ----------------------------------------------------------------------

def gun_picture(barrel, body, colour):
    """A gun drawn in blocks: barrel, body, grip."""
    return obj("picture", rect=rect(CENTRE, (0, 55), [360, 150]), children=[
        obj("barrel", comp("Image", color=[0.2, 0.2, 0.22, 1], raycastTarget=False),
            rect=rect(CENTRE, (barrel / 2 - 60, 25), [barrel, 22])),
        obj("body", comp("Image", color=colour, raycastTarget=False),
            rect=rect(CENTRE, (-40, 10), [body, 50])),
        obj("grip", comp("Image", color=[0.3, 0.2, 0.12, 1], raycastTarget=False),
            rect=rect(CENTRE, (-40 - body / 2 + 30, -40), [36, 70])),
    ])


def gun_view(n, name_en, name_zh, price, picture, root):
    view = f"Gun{n}"
    select = [call("Select", target=root)]
    children = [gun_picture(*picture),
                label("name", name_en, name_zh, [400, 44], (0, -50), font=32, colour=GOLD)]
    if price:
        coin = obj("coin", comp("Image", color=WHITE, sprite="Pictures/Coin", preserveAspect=True,
                                raycastTarget=False), rect=rect((0, 0.5), (26, 0), [32, 32]))
        children += [
            button(f"{view}buy", CENTRE, (0, -120), [240, 64], ORANGE, f"   Buy {price}",
                   f"   {price} 购买", [call(f"buy{n}", target=root)], children=[coin]),
            button(f"{view}select", CENTRE, (0, -120), [240, 64], OK_GREEN, "Select", "选择",
                   select, active=False),
        ]
    else:
        children.append(button("select", CENTRE, (0, -120), [240, 64], OK_GREEN, "Select", "选择",
                               select))
    return obj(view, comp("Image", color=PANEL), active=n == 1,
               rect=rect(CENTRE, (0, -20), [460, 340]), children=children)


def gun_selection_scene():
    root = "GunSelection"
    guns = "guns"
    coins = obj("coins", rect=rect(TOP_RIGHT, (-120, -44), [200, 52]),
                children=[obj("coin", comp("Image", color=WHITE, sprite="Pictures/Coin",
                                           preserveAspect=True, raycastTarget=False),
                              rect=rect((0, 0.5), (20, 0), [36, 36])),
                          obj("amount", comp("Text", text="0", fontSize=30, alignment=3,
                                             color=WHITE, raycastTarget=False),
                              comp("CoinsText"), rect=rect((0, 0.5), (110, 0), [140, 44]))])
    return {"objects": [canvas(root, "GunSelection", [
        backdrop("Pictures/BgDay"),
        obj("shade", comp("Image", color=[0, 0, 0, 0.4], raycastTarget=False), rect=FULL),
        title("Choose your gun", "选择枪械"),
        coins,
        obj(guns, rect=FULL, children=[
            gun_view(1, "Pistol", "手枪", 0, (90, 110, [0.45, 0.45, 0.5, 1]), root),
            gun_view(2, "Rifle", "步枪", 6000, (220, 150, [0.35, 0.45, 0.3, 1]), root),
            gun_view(3, "Sniper", "狙击枪", 8000, (250, 170, [0.25, 0.3, 0.4, 1]), root),
        ]),
        button("Prev", CENTRE, (-300, 0), [80, 80], BLUE, "<", "<", [call("Prevs", target=root)],
               40, active=False),
        button("next", CENTRE, (300, 0), [80, 80], BLUE, ">", ">", [call("Next", target=root)], 40),
        button("backBtn", TOP_LEFT, (110, -44), [180, 52], GREY, "Back", "返回",
               [call("back", target=root)], 22),
        button("AdBtn", BOTTOM_RIGHT, (-190, 50), [320, 60], PURPLE,
               "Watch a video: every gun", "看视频：解锁全部枪械",
               [call("Unlockallguns", target=root)], 20),
        click_sound("gnsl"),
    ], **{f"Gun{n}": f"{root}/{guns}/Gun{n}" for n in (1, 2, 3)},
        **{f"Gun{n}{what}": f"{root}/{guns}/Gun{n}/Gun{n}{what}" for n in (2, 3)
           for what in ("select", "buy")},
        Prev=f"{root}/Prev", next=f"{root}/next", AdBtn=f"{root}/AdBtn",
        gnsl=f"{root}/gnsl")]}


# ---- the coin store -------------------------------------------------------------------------

def coin_pack(n, coins, price, x, root):
    return obj(f"pack{n}", comp("Image", color=PANEL), rect=rect(CENTRE, (x, 10), [240, 280]),
               children=[
                   obj("coin", comp("Image", color=WHITE, sprite="Pictures/Coin",
                                    preserveAspect=True, raycastTarget=False),
                       rect=rect(CENTRE, (0, 70), [70 + 15 * n, 70 + 15 * n])),
                   label("amount", f"{coins} coins", f"{coins} 金币", [220, 40], (0, -10),
                         font=28, colour=GOLD),
                   button("buyBtn", CENTRE, (0, -90), [180, 60], ORANGE, price, price,
                          [call(f"Buy{n}", target=root)], 28),
               ])


def store_scene():
    root = "store"
    return {"objects": [canvas(root, "store", [
        backdrop("Pictures/BgSunset"),
        obj("shade", comp("Image", color=[0, 0, 0, 0.4], raycastTarget=False), rect=FULL),
        title("Coin store", "金币商店"),
        coin_pack(1, 5000, "$0.99", -280, root),
        coin_pack(2, 20000, "$2.99", 0, root),
        coin_pack(3, 60000, "$6.99", 280, root),
        label("note", "Purchases are not available in this version.", "此版本暂不支持购买。",
              [800, 36], (0, 40), BOTTOM, 20, [0.85, 0.85, 0.9, 1]),
        button("closeBtn", TOP_LEFT, (110, -44), [180, 52], GREY, "Close", "关闭",
               [call("Close", target=root)], 22),
        click_sound("storeclick"),
    ], storeclick=f"{root}/storeclick")]}


SCENES = {
    "MenuScene": menu_scene,
    "LevelSelection": level_selection_scene,
    "Loading": loading_scene,
    "GunSelection": gun_selection_scene,
    "store": store_scene,
}
