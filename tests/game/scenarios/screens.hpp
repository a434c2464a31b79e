#pragma once

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace scenario {

// Walks through every screen a player meets, from a first start's loading
// bar through the first lesson to a mission's win panel, both control modes in the mission; `at`
// gives the commands that look at a screen once it is settled. The layout and
// language tests look at each. Two scripts: the win is played from a boot, as
// it was recorded.
inline std::vector<std::string> screenWalks(
    const std::function<std::string(const std::string& name)>& at) {
    auto script = [](const std::string& name) {
        std::ifstream file(std::string(GAME_SCRIPTS) + "/wins/" + name + ".txt");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    std::string screens = "wait 0.5\n";
    screens += at("start");
    screens += "wait 2\n";
    screens += at("menu");
    // The menu's shops and rewards, each closed again.
    const std::pair<const char*, const char*> panels[] = {
        {"shopBtn", "ShopPanel/CloseBtn"},         {"turnBtn", "TurnPanel_New/closeBtn"},
        {"BigGiftBtn", "SummaGiftPanel/closeBtn"}, {"coinsBtn", "GetCoinsPanel/noBtn"},
        {"girdBtn", "GirdPanel/closeBtn"},         {"signBtn", "SignPanel/closeBtn"},
        {"settingBtn", "SettingPanel/closeBtn"}};
    for (const auto& [button, close] : panels) {
        screens += std::string("tap MainPanel/") + button + "\nwait 1.2\n";
        screens += at(button);
        screens += std::string("tap ") + close + "\nwait 1.2\n";
    }
    // The tap games as the host starts them, their close buttons come.
    screens += "operate \"Random props\"\nwait 6.5\n";
    screens += at("random-props");
    screens += "tap FDPanel/closeBtn\nwait 1.2\noperate \"Lucky bag rain\"\nwait 6.5\n";
    screens += at("bag-rain");
    screens += "tap FDYPanel/closeBtn\nwait 1.2\n";
    screens += "set int Brawns 4\nset int ForestLevels 10\ntap MainPanel/brawnBtn\nwait 1.2\n";
    screens += at("brawn");
    screens += "tap BrawnPanel/noBtn\nwait 1\ntap MainPanel/playBtn\nwait 1\n";
    screens += at("level-map");
    screens += "tap LevelPanel/nextBtn\nwait 0.5\n";
    screens += at("level-map-2");
    screens += "tap LevelPanel/prevBtn\nwait 0.5\ntap LevelPanel/levelButtons[0]\nwait 1.1\n";
    screens += at("lesson");
    for (int page = 1; page <= 8; ++page) screens += "tap Tutorial/okBtn\nwait 0.2\n";
    screens += "wait 5.5\n";
    screens += at("lesson-reward");
    screens += "wait 2.5\n";
    screens += at("task");
    screens += "tap GameControl/taskpp/okBtn\nwait 0.1\n";
    screens += at("on-foot");
    screens += "teleport Player Car/exitPoint\nwait 0.2\n";
    screens += at("at-the-door");
    screens += "tap GameControl/getInVehicle/button\nwait 0.2\n";
    screens += at("at-the-wheel");
    screens += "tap GameControl/pausebtn\nwait 0.2\n";
    screens += at("map");
    screens += "tap GameControl/Bigmap1/closeBtn\nwait 0.2\ntap GamePanel/pauseBtn\nwait 1\n";
    screens += at("pause");
    screens += "tap PausePanel/resumeBtn\nwait 1\ncontrols keyboard\nwait 0.2\n";
    screens += at("keys-at-the-wheel");
    screens += "key down E\nframes 2\nkey up E\nwait 0.2\n";
    screens += at("keys-on-foot");
    screens += "wait 75\n";
    screens += at("lost");
    std::string won = script("start") + script("01-box-delivery") + "wait 1\n";
    won += at("win");
    // The classic menus, from the main menu's button (the loading scene has no
    // control, and its one text, "Loading.", is its own in both languages).
    std::string classic = "wait 1.5\ntap MainPanel/classicBtn\nwait 0.2\n";
    classic += at("classic-menu");
    classic += "tap Menu/settingsBtn\nframes 1\n";
    classic += at("classic-settings");
    classic += "tap Menu/SettingsPanel/closeBtn\ntap Menu/quitBtn\nframes 1\n";
    classic += at("classic-quit");
    classic += "tap Menu/noBtn\ntap Menu/storeBtn\nwait 0.2\n";
    classic += at("coin-store");
    classic += "tap store/closeBtn\nwait 1.5\ntap MainPanel/classicBtn\nwait 0.2\n";
    classic += "set int LevelUnlock 3\ntap Menu/playBtn\nwait 0.2\n";
    classic += at("level-selection");
    classic += "tap LevelSelection/backBtn\nwait 0.2\n";
    classic += at("gun-1");
    classic += "tap GunSelection/next\nframes 1\n";
    classic += at("gun-2");
    classic += "tap GunSelection/next\nframes 1\n";
    classic += at("gun-3");
    // The fight and the range, by touch and by keys, the range while aiming too.
    auto mission = [&](int level, const std::string& name) {
        std::string walk = script("start") + (level > 5 ? "tap LevelPanel/nextBtn\n" : "") +
                           "tap LevelPanel/levelButtons[" + std::to_string(level - 1) +
                           "]\nwait 1.1\ntap GameControl/taskpp/okBtn\nwait 0.2\n";
        walk += at(name + "-touch");
        walk += "controls keyboard\nwait 0.2\n";
        return walk + at(name + "-keys");
    };
    std::string range = mission(9, "range") + "key down F\nframes 2\n";
    range += at("range-aiming");
    return {screens, won, classic, mission(5, "fight"), range + "key up F\n"};
}

}  // namespace scenario
