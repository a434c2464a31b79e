"""The settings ("UI/SettingPanel") and its two questions ("UI/ExitPanel",
"UI/LogoutPanel"). Each switch is two buttons in one place, the one of the
current state showing. The logout button and the e-mail line show only when
the host's channel says so."""

from mission_content.content import call, obj
from panel_content.widgets import (BLUE, GREEN, GREY, ORANGE, back_keys, button, clicks,
                                   close_button, header, hidden, label, panel)

TEXTS = {
    "title": ("Settings", "设置"),
    "music": ("Music", "音乐"),
    "sound": ("Sound", "音效"),
    "on": ("ON", "开"),
    "off": ("OFF", "关"),
    "exit": ("Exit game", "退出游戏"),
    "logout": ("Log out", "退出登录"),
    "privacy": ("Privacy", "隐私"),
}
EXIT_TEXTS = {
    "title": ("Exit", "退出"),
    "message": ("Leave the game now?", "确定要退出游戏吗?"),
    "yes": ("Exit", "退出"),
    "no": ("Stay", "取消"),
}
LOGOUT_TEXTS = {
    "title": ("Log out", "退出登录"),
    "message": ("Log out of your account?", "确定要退出当前账号吗?"),
    "yes": ("Log out", "退出登录"),
    "no": ("Cancel", "取消"),
}
DIALOG = "content/dialog/"


def switch(name, words, y):
    return [label(name + "Label", words, [-110, y], [200, 50], font=28, alignment=3),
            button(name + "OpenBtn", [110, y], [150, 56], GREEN, TEXTS["on"], font=26),
            hidden(button(name + "CloseBtn", [110, y], [150, 56], GREY, TEXTS["off"], font=26))]


def setting_panel():
    fields = {name: DIALOG + name for name in (
        "closeBtn", "musicOpenBtn", "musicCloseBtn", "soundOpenBtn", "soundCloseBtn", "exitBtn",
        "logoutBtn", "email")}
    # The privacy text page lies over the whole panel, opened from the header.
    privacy = clicks(button("privacyBtn", [74, -30], [120, 40], GREY, TEXTS["privacy"], font=20,
                            anchor=[0, 1]), call("show", target="PPDetails"))
    settings = panel("SettingPanel", fields, [500, 420],
                 header(TEXTS["title"], BLUE, extra=[close_button(), privacy]) + switch(
                     "music", TEXTS["music"], 100) + switch("sound", TEXTS["sound"], 26) + [
                     # The panel writes the address; the host's channel shows the line.
                     hidden(label("email", "Email:", [0, -44], [460, 36], font=20)),
                     button("exitBtn", [-112, -140], [200, 60], ORANGE, TEXTS["exit"]),
                     hidden(button("logoutBtn", [112, -140], [200, 60], GREY, TEXTS["logout"])),
                 ])
    settings["children"].append(obj("PPDetails", template="UI/PPDetails"))
    return settings


def question(name, words, colour):
    fields = {"noBtn": DIALOG + "noBtn", "yesBtn": DIALOG + "yesBtn"}
    return panel(name, fields, [440, 270], header(words["title"], colour) + [
        label("message", words["message"], [0, 16], [400, 60], font=24),
        button("yesBtn", [-102, -82], [180, 60], colour, words["yes"]),
        back_keys(button("noBtn", [102, -82], [180, 60], GREY, words["no"])),
    ])


def exit_panel():
    return question("ExitPanel", EXIT_TEXTS, ORANGE)


def logout_panel():
    return question("LogoutPanel", LOGOUT_TEXTS, BLUE)
