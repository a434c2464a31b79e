"""The small reward panels: the gun gift ("UI/SummaGiftPanel"), free coins
("UI/GetCoinsPanel") and the reward tip the draws show ("UI/TipsPanel")."""

from mission_content.content import comp, obj
from panel_content.widgets import (CARD, GREEN, GREY, ORANGE, at, back_keys, button,
                                   close_button, header, label, panel, picture)

GIFT_TEXTS = {
    "title": ("Gun gift", "枪械礼包"),
    "message": ("Watch a video and the SMG is yours", "观看视频，免费获得冲锋枪"),
    # The button's caption is set by the panel.
    "reward": ("Reward", "领取"),
}
COINS_TEXTS = {
    "title": ("Free coins", "免费金币"),
    "message": ("Watch a video for 1000 coins", "观看视频，领取1000金币"),
    "free": ("Watch video", "观看视频"),
    "no": ("No thanks", "不用了"),
}
TIPS_TEXTS = {
    "title": ("You won", "恭喜获得"),
    "get": ("Collect", "领取"),
}
DIALOG = "content/dialog/"


def gift_panel():
    words = GIFT_TEXTS
    fields = {"closeBtn": DIALOG + "closeBtn", "rewardBtn": DIALOG + "rewardBtn",
              "rewardText": DIALOG + "rewardBtn/label"}
    # The button's second child, the video badge, shows while the gift is unclaimed.
    return panel("SummaGiftPanel", fields, [520, 360],
                 header(words["title"], [0.9, 0.3, 0.4, 1], extra=[close_button()]) + [
                     picture("stand", "Pictures/Card", [0, 48], [280, 130], colour=CARD,
                             preserveAspect=False),
                     picture("gun", "Pictures/Gun2", [0, 48], [240, 120]),
                     label("message", words["message"], [0, -38], [480, 40], font=22),
                     button("rewardBtn", [0, -118], [240, 64], ORANGE, words["reward"][0], font=26,
                            badge="Pictures/Video"),
                 ])


def get_coins_panel():
    words = COINS_TEXTS
    fields = {"noBtn": DIALOG + "noBtn", "freeBtn": DIALOG + "freeBtn"}
    return panel("GetCoinsPanel", fields, [540, 330], header(words["title"]) + [
        picture("picture", "Pictures/Coins", [0, 56], [84, 84]),
        label("message", words["message"], [0, -20], [480, 40], font=22),
        button("freeBtn", [-125, -104], [230, 64], GREEN, words["free"], badge="Pictures/Video"),
        back_keys(button("noBtn", [125, -104], [230, 64], GREY, words["no"])),
    ])


def tips_panel():
    words = TIPS_TEXTS
    fields = {"image": DIALOG + "image", "countText": DIALOG + "countText",
              "getBtn": DIALOG + "getBtn", "sprites": ["Pictures/Coins", "Pictures/Energy"]}
    # The picture and the count are the prize's, set by the panel.
    return panel("TipsPanel", fields, [400, 340], header(words["title"], GREEN) + [
        obj("image", comp("Image", sprite="Pictures/Coins", raycastTarget=False),
            rect=at([0, 44], [96, 96])),
        label("countText", "0", [0, -32], [300, 44], font=34, colour=[1, 0.86, 0.35, 1]),
        button("getBtn", [0, -114], [220, 60], GREEN, words["get"], font=26),
    ])
