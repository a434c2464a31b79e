#!/usr/bin/env python3
"""Makes the town, the kit's player and vehicle templates, the mission
controls, the ten mission scenes, the shop, reward, sign-in, settings and
tap-game panels, the tap games' starters and the classic menus' scenes under
content/.

    python3 scripts/make_scenes.py [CONTENT_FOLDER]

The town is laid out once (mission_content/city.py) and each mission scene
places its own pieces on it (mission_content/missions.py), so a change to the
layout or to a shared template is made in one place: edit those, not the JSON
they write. The output is the same on every run. The other scenes (gate,
start, menu, loading) and the other panels are written by hand and left alone.
Standard library only.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from classic_content import scenes as classic
from mission_content import city, controls, kit, props
from mission_content.content import write
from mission_content.missions import MISSIONS
from panel_content import (boxes, channel, daily, native_ads, promo, rewards, settings, shop,
                           tap_games, wheel)

TEMPLATES = {
    "City/Town": city.town,
    "Props/Person": props.person_template,
    "Props/Tree": props.tree_template,
    "Props/StreetLight": props.street_light_template,
    "Props/ParkedCar": kit.parked_car_template,
    "Props/WindFan": props.wind_fan_template,
    "Missions/Zone": props.zone_template,
    "Missions/Controls": controls.controls_template,
    "Missions/Fader": controls.fader_template,
    "Kit/Player": kit.player_template,
    "Kit/HandleTrigger": kit.handle_trigger_template,
    "Kit/CarBody": kit.car_body_template,
    "Kit/Car": kit.car_template,
    "Kit/Bike": kit.bike_template,
    "Kit/Bus": kit.bus_template,
    "Kit/Ambulance": kit.ambulance_template,
    "Kit/TrafficCar": kit.traffic_car_template,
    "UI/ShopPanel": shop.shop_panel,
    "UI/TurnPanel_New": wheel.turn_panel,
    "UI/GirdPanel": boxes.gird_panel,
    "UI/SummaGiftPanel": rewards.gift_panel,
    "UI/GetCoinsPanel": rewards.get_coins_panel,
    "UI/TipsPanel": rewards.tips_panel,
    "UI/SignPanel": daily.sign_panel,
    "UI/SettingPanel": settings.setting_panel,
    "UI/ExitPanel": settings.exit_panel,
    "UI/LogoutPanel": settings.logout_panel,
    "UI/FDPanel": tap_games.fd_panel,
    "UI/FDYPanel": tap_games.fdy_panel,
    "UI/Btn/FDBtn": tap_games.fd_btn,
    "Operate/RP": tap_games.random_props,
    "Operate/LBR": tap_games.lucky_bag_rain,
    "UI/PromoIcons": promo.promo_icons,
    "UI/Channel/SideCard": channel.side_card,
    "UI/Channel/IconAdSlot": channel.icon_ad_slot,
    "UI/Channel/ADMask": channel.ad_mask,
    "UI/Channel/LevelUnlockedPanel": channel.level_unlocked_panel,
    "UI/PPDetails": channel.pp_details,
    "UI/NativeAds": native_ads.native_ads,
}


def main():
    repository = Path(__file__).resolve().parent.parent
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else repository / "content"
    for path, make in TEMPLATES.items():
        write(folder, path, make())
    for name, make in {**MISSIONS, **classic.SCENES}.items():
        write(folder, "scenes/" + name, make())


if __name__ == "__main__":
    main()
