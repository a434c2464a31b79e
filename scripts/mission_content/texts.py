"""The Chinese of every text a player reads in the content, by its English.

A Text in the content shows its English and carries a LanguageTextComponent
with both, so that the display language chooses (see docs/languages.md):
`words` in controls.py pairs a text with its Chinese here, and the panels'
templates, written by hand, carry the pair themselves. A text that reads the
same in both languages (numbers and signs, one letter at most) has no entry.
"""

CHINESE = {
    # The mission controls.
    "MAP": "地图",
    "GO": "油门",
    "BRAKE": "刹车",
    "BOOST": "加速",
    "GET OUT": "下车",
    "GET IN": "上车",
    "CAM": "视角",
    "km/h": "公里/时",
    "E  get in": "E  上车",
    "You": "你",
    "Thug": "打手",
    "FIRE\nhold F": "开火\n按住 F",
    "Head shot!": "爆头！",
    "PUNCH\nF": "出拳\nF",
    "Vehicle": "载具",
    "Objective": "目标",
    "Leave this mission?": "要离开这个任务吗？",
    "YES": "是",
    "NO": "否",
    "OK": "确定",
    "MISSION": "任务",
    "Mission failed": "任务失败",
    "Box collected!\nNow take it to the yellow marker.": "箱子到手了！\n现在把它送到黄色标记处。",
    "W A S D  walk     Shift  run\nSpace  jump     right-drag  look\nM  map     Esc  pause":
        "W A S D  行走     Shift  奔跑\nSpace  跳跃     右键拖动  转视角\nM  地图     Esc  暂停",
    "W / S  drive and reverse     A / D  steer\nSpace  brake     Shift  boost     E  get out\n"
    "C  view     M  map     Esc  pause":
        "W / S  前进和倒车     A / D  转向\nSpace  刹车     Shift  加速     E  下车\n"
        "C  视角     M  地图     Esc  暂停",
    # The missions' tasks and words.
    "Pick up the box outside the shop (the yellow marker), then bring it to the next marker "
    "across town. The car by the shop is quicker.":
        "去商店门口取箱子（黄色标记处），再把它送到城另一头的下一个标记。商店旁的汽车更快。",
    "Ride the bike to the gang's lot in the north-east (the yellow marker) and walk up to "
    "their car. Keep out of the guards' red zones.":
        "骑摩托车去东北角帮派的空地（黄色标记处），再步行走到他们的车旁。别进入守卫的红色区域。",
    "The gang hides a car in the north-west lot (the yellow marker). Drive close, then walk up "
    "to it and keep out of the guards' red zones.":
        "帮派把一辆车藏在西北角的空地（黄色标记处）。开车靠近，再步行走过去，别进入守卫的红色区域。",
    "Get in the school bus and drive it to the bus stop (the yellow marker) for the kids, then "
    "take them on to the school.":
        "坐上校车，开到公交站（黄色标记处）接孩子们，再把他们送到学校。",
    "Report at the police station's door (the yellow marker), then take the patrol car and run "
    "down the drug dealer.":
        "先到警察局门口报到（黄色标记处），再开上警车撞倒毒贩。",
    "A thug is waiting in the park (the yellow marker). Go and beat him with your bare hands: "
    "punch with F or the PUNCH button.":
        "一个暴徒在公园里等着你（黄色标记处）。去赤手空拳打败他：按 F 或“出拳”按钮出拳。",
    "A patient needs help fast. Drive the ambulance to the hospital's parking (the yellow "
    "marker).":
        "有病人急需救助。把救护车开到医院停车场（黄色标记处）。",
    "Drive to the old yard in the south-east, then walk up to the boss (the yellow marker). "
    "Come alone.":
        "开车去东南角的旧院子，再步行走到老大面前（黄色标记处）。一个人来。",
    "So you came alone. Good. Take the package to the garage up the street, and don't stop for "
    "anyone.":
        "你果然一个人来了。很好。把包裹送到街那头的车库，路上别为任何人停下。",
    "Clear the park: take the two targets down with head shots (the yellow marker). "
    "Hold F or the FIRE button to aim and shoot.":
        "清理公园：用爆头击倒两个目标（黄色标记处）。按住 F 或“开火”按钮瞄准射击。",
    "Drive down to the beach and run down the gang's lookout there (the yellow marker).":
        "开车到海滩，撞倒帮派在那里的望风人（黄色标记处）。",
    # The first lesson.
    "HOW TO PLAY": "玩法说明",
    "Welcome to City Missions! Ten jobs in one small city. OK shows you the ropes.":
        "欢迎来到城市任务！一座小城，十个任务。点确定了解玩法。",
    "Each mission has a task and a clock. The clock starts when you close the task.":
        "每个任务都有任务说明和倒计时。关闭任务说明后开始计时。",
    "Walk with W A S D or the arrows; on a touch screen, with the pad at the bottom left. "
    "Shift runs.":
        "用 W A S D 或方向键行走；触屏上用左下角的方向键。按住 Shift 奔跑。",
    "Turn the view by dragging with the right mouse button, or by dragging anywhere off "
    "the buttons.":
        "按住鼠标右键拖动，或在按钮以外的地方拖动，即可转动视角。",
    "The yellow marker shows where to go. It stands over the objective, seen across the "
    "whole town.":
        "黄色标记指示要去的地方。它立在目标上方，全城都看得见。",
    "The map in the corner shows you (the arrow), your vehicle (blue) and the objective "
    "(the yellow pin). M opens the big map.":
        "角落的小地图显示你（箭头）、你的载具（蓝色）和目标（黄色图钉）。按 M 打开大地图。",
    "At a vehicle's door press E, or GET IN. W and S drive, A and D steer, Space brakes, "
    "Shift boosts.":
        "走到车门旁按 E 或点上车。W 和 S 前进后退，A 和 D 转向，空格刹车，Shift 加速。",
    "Each mission start costs 1 brawn. Brawn comes back with time, or watch a video for "
    "more.":
        "每次开始任务消耗 1 点体力。体力会随时间恢复，也可以看视频获得更多。",
    "That's all. Here is a gift to start with. Good luck!": "就这些。送你一份开局礼物，祝你好运！",
    "500 coins for you!": "送你 500 金币！",
    # The panels and the scenes written by hand.
    "Get more brawn": "补充体力",
    "Watch a video for 2 brawn": "看视频获得 2 点体力",
    "Watch video": "看视频",
    "No thanks": "不用了",
    "JUMP": "跳跃",
    "Choose a mission": "选择任务",
    "1\nDeliver the box": "1\n送箱子",
    "2\nThe hood": "2\n帮派地盘",
    "3\nSchool bus": "3\n校车",
    "4\nDrug driver": "4\n毒贩",
    "5\nBare hands": "5\n赤手空拳",
    "6\nAmbulance": "6\n救护车",
    "7\nGang meeting": "7\n帮派会面",
    "8\nHood again": "8\n再闯地盘",
    "9\nShooting": "9\n射击",
    "10\nThe beach": "10\n海滩",
    "< Prev": "< 上一页",
    "Unlock next (video)": "解锁下一关（视频）",
    "Next >": "下一页 >",
    "Loading": "加载中",
    "Loading...": "加载中……",
    "Please wait...": "请稍候……",
    "MISSION FAILED": "任务失败",
    "The job went wrong. Give it another go?": "任务搞砸了。再试一次？",
    "A mission start costs 1 brawn": "每次开始任务消耗 1 点体力",
    "HOME": "主页",
    "RETRY": "重试",
    "Privacy": "隐私",
    "Settings": "设置",
    "City Missions": "城市任务",
    "Ten missions. One city.": "十个任务，一座城市。",
    "PLAY": "开始",
    "Sign in": "签到",
    "Lucky wheel": "幸运转盘",
    "Draw": "抽奖",
    "Gift": "礼包",
    "Shop": "商店",
    "Free coins": "免费金币",
    "Brawn": "体力",
    "More games": "更多游戏",
    "dbg": "调试",
    "PAUSED": "暂停",
    "Take a breather. The city will wait.": "歇口气吧，城市会等你。",
    "RESUME": "继续",
    "Unlock a level": "解锁关卡",
    "Watch a video to unlock the next level": "看视频解锁下一关",
    "MISSION COMPLETE": "任务完成",
    "Job done. The city owes you one.": "干得漂亮，这座城市欠你一个人情。",
    "NEXT": "下一关",
    "Privacy policy": "隐私政策",
    "Your progress is kept on this device.\nPlease read our privacy policy\nand accept it to play.":
        "你的进度保存在本设备上。\n请阅读我们的隐私政策，\n同意后即可开始游戏。",
    "Read the privacy policy": "阅读隐私政策",
    "Decline": "拒绝",
    "Accept": "同意",
}


def neutral(text):
    """Whether a text reads the same in both languages: numbers and signs, with
    at most one letter among them ("X", "R" for reverse, a clock, "X500")."""
    return text.isascii() and sum(c.isalpha() for c in text) <= 1


def in_both(text):
    """The (English, Chinese) of a text a player reads; None for a neutral one."""
    if neutral(text):
        return None
    if text not in CHINESE:
        raise KeyError(f"no Chinese for {text!r} in mission_content/texts.py")
    return text, CHINESE[text]
