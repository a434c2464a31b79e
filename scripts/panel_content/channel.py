"""The views the host's channel switches: the main menu's side-card button
("UI/Channel/SideCard"), its icon-ad slot ("UI/Channel/IconAdSlot") and the
host's mask ("UI/Channel/ADMask"); the level map's banner after a level is
unlocked ("UI/Channel/LevelUnlockedPanel"); and the privacy text page
("UI/PPDetails"), which the settings panel opens.

Each starts shown where a marker decides (the markers ask the channel on
their first frame and hide what it switches off) and hidden where something
else opens it.
"""

from mission_content.content import WHITE, call, comp, obj
from mission_content.controls import FULL
from panel_content.widgets import (BLUE, DIALOG, GREEN, GREY, ORANGE, at, button, clicks,
                                   close_button, header, hidden, label)

PURPLE = [0.55, 0.35, 0.85, 1]
TEXTS = {
    "sideCard": ("Sidebar", "侧边栏"),
    "unlocked": ("Level unlocked", "关卡已解锁"),
    "unlockedMessage": ("A new mission is open on the map.", "地图上有新的任务可以挑战了。"),
    "ok": ("OK", "好的"),
    "privacy": ("Privacy policy", "隐私政策"),
    "fullPolicy": ("Full policy", "完整政策"),
    "more": ("More games", "更多游戏"),
    "logout": ("Log out", "退出登录"),
}


def side_card():
    # Top of the menu's left column, clear of the top bar at 21:9.
    card = button("SideCard", [24, 156], [180, 48], PURPLE, TEXTS["sideCard"], font=22,
                  anchor=[0, 0.5])
    card["rect"]["pivot"] = [0, 0.5]
    card["components"].append(comp("AdShowSideBar"))
    return clicks(card, call("OpenSideCard"))


def icon_ad_slot():
    # Where the host's icon ad stands; it draws nothing of its own.
    return obj("IconAdSlot", comp("AdShowIcon"), comp("AdShowNotBtnView"),
               rect=at([-24, 153], [60, 60], anchor=[1, 0.5], pivot=[1, 0.5]))


def ad_mask():
    # Closed until the host opens it; the host's "abMask" closes it again.
    return obj("ADMask", comp("JADMask", View="view"), rect=FULL, children=[
        hidden(obj("view", comp("Image", color=[0, 0, 0, 0.55]), rect=FULL)),
    ])


def level_unlocked_panel():
    dialog = [
        *header(TEXTS["unlocked"], GREEN),
        label("message", TEXTS["unlockedMessage"], [0, 4], [400, 60], font=22),
        clicks(button("okBtn", [0, -80], [200, 60], GREEN, TEXTS["ok"]),
               call("show_05"), call("Hide")),
    ]
    return hidden(obj("LevelUnlockedPanel", comp("AdShowBtn"), comp("ActiveSwitch"), rect=FULL,
                      children=[
                          obj("backdrop", comp("Image", color=[0, 0, 0, 0.6]), rect=FULL),
                          obj("dialog", comp("Image", color=DIALOG), rect=at([0, 0], [440, 250]),
                              children=dialog),
                      ]))


PAGE = "view/safe/dialog/"


def pp_details():
    """The privacy text in a scrolled window, under the channel's footer: the
    host's full policy, its more-games page, the logout and the e-mail line."""
    words = obj("text", comp("Text", text="", fontSize=20, alignment=0, color=WHITE,
                             raycastTarget=False),
                rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                      "position": [0, 0], "size": [-28, 300]})
    window = obj("scroll", comp("Image", color=[0.07, 0.09, 0.16, 1]), comp("RectMask"),
                 comp("ScrollView", content=PAGE + "scroll/text"),
                 rect=at([0, 12], [516, 300]), children=[words])
    footer = [
        hidden(label("email", "Email:", [0, -158], [500, 28], font=18)),
        hidden(clicks(button("policyBtn", [-170, -200], [160, 46], BLUE, TEXTS["fullPolicy"],
                             font=20), call("OnClickPolicyButton"))),
        hidden(clicks(button("moreBtn", [0, -200], [160, 46], ORANGE, TEXTS["more"], font=20),
                      call("OnClickMoreButton"))),
        hidden(clicks(button("logoutBtn", [170, -200], [160, 46], GREY, TEXTS["logout"], font=20),
                      call("OnClickLogoutButton"))),
    ]
    close = clicks(close_button(), call("hide"))
    dialog = obj("dialog", comp("Image", color=DIALOG), rect=at([0, 0], [556, 470]),
                 children=[*header(TEXTS["privacy"], BLUE, extra=[close]), window, *footer])
    return obj("PPDetails",
               comp("JPPDetails", contetText=PAGE + "scroll/text", View="view",
                    scrollView=PAGE + "scroll"),
               comp("AdaptScreen", formTransForm="view/safe"),
               comp("AdShowView", policyButton=PAGE + "policyBtn", moreButton=PAGE + "moreBtn",
                    resButton=PAGE + "logoutBtn", emailText=PAGE + "email"),
               rect=FULL, children=[
                   hidden(obj("view", rect=FULL, children=[
                       obj("backdrop", comp("Image", color=[0, 0, 0, 0.6]), rect=FULL),
                       obj("safe", rect=FULL, children=[dialog]),
                   ])),
               ])
