/*
 * Walks through the classic main menu and the screens around it with scripted taps and key
 * presses, then checks the recorded scenes, panels and log lines. Each script starts with
 * kToClassicMenu. A test that enters again in the same run reuses the route without its first nine
 * characters, the length of its opening wait, because the step before has already waited. Flags
 * from shownActive follow the show commands in order, so a group of views used several times gives
 * one row of flags per use.
 */
#include "classic_fixture.hpp"

namespace classic_test {
namespace {

using MenuTest = ClassicTest;

// There and back: the main menu's classic button, the classic menu's own way
// back, the store and the gun selection's back all end on the main menu.
TEST_F(MenuTest, IsReachedFromTheMainMenuAndLeadsBackToIt) {
    // The script enters the classic menu three times: once to leave by the main menu button, once
    // to go to the store, and once on the way to the gun selection.
    Played played = run(kToClassicMenu + "tap Menu/MenuPanel/mainMenuBtn\nwait 1.5\n" +
                        kToClassicMenu.substr(9) + "tap Menu/MenuPanel/storeBtn\nwait 0.1\n" +
                        "tap store/pack2/buyBtn\ntap store/closeBtn\nwait 1.5\n" +
                        kToGunSelection.substr(9) + "tap GunSelection/backBtn\nwait 0.2\n");
    EXPECT_EQ(played.scenes(),
              (std::vector<std::string>{"Gate", "Start", "Menu", "MenuScene", "Menu", "MenuScene",
                                        "store", "Menu", "MenuScene", "LevelSelection",
                                        "GunSelection", "Menu"}));
    for (const char* line : {"Play", "store", "buy2", "close"})
        EXPECT_TRUE(played.logged(line)) << line;
    // AdHome as each classic menu starts.
    int classicMenus = 0;
    for (std::size_t i = 0; i < played.lines.size(); ++i)
        if (played.lines[i]["type"] == "scene" && played.lines[i]["name"] == "MenuScene") {
            ++classicMenus;
            // The search begins at the scene's own line, which is no send, and stops at the first
            // message after it. That message must be ADShowNative with 106, so another one sent
            // earlier in the menu would fail the test.
            auto send = std::find_if(played.lines.begin() + i, played.lines.end(),
                                     [](const auto& l) { return l["type"] == "send"; });
            // Without a later message the iterator is the end of the list and must not be read
            // below.
            ASSERT_NE(send, played.lines.end());
            EXPECT_EQ((*send)["name"].get<std::string>() + (*send)["param"].get<std::string>(),
                      "ADShowNative106");
        }
    // The checks in the loop run only when a MenuScene line is found, so the count makes sure that
    // they ran for all three visits.
    EXPECT_EQ(classicMenus, 3);
}

TEST_F(MenuTest, SettingsAndMusic) {
    const std::string views =
        "show Menu/MenuPanel\nshow Menu/SettingsPanel\n"
        "show Menu/SettingsPanel/Musicoff\nshow Menu/SettingsPanel/Musicon\n";
    Played played = run(kToClassicMenu + "tap Menu/MenuPanel/settingsBtn\nframes 1\n" + views +
                        "tap Menu/SettingsPanel/Musicoff\nframes 1\n" + views +
                        "tap Menu/SettingsPanel/closeBtn\nframes 1\n" + views +
                        // Out and in again: the toggle still says the music is off.
                        "tap Menu/MenuPanel/mainMenuBtn\nwait 1.5\n" + kToClassicMenu.substr(9) +
                        "tap Menu/MenuPanel/settingsBtn\nframes 1\n" + views +
                        "tap Menu/SettingsPanel/Musicon\nframes 1\n" + views);
    // Each row is the menu panel, the settings panel, Musicoff, Musicon. A tap on Musicoff
    // replaces it with Musicon and the other way round. In the third row the settings are closed,
    // so neither toggle shows.
    EXPECT_EQ(shownActive(played), (std::vector<bool>{false, true,  true,  false,  //
                                                      false, true,  false, true,   //
                                                      true,  false, false, false,  //
                                                      false, true,  false, true,   //
                                                      false, true,  true,  false}));
    for (const char* line : {"Settings", "off", "SettingsClose", "on"})
        EXPECT_TRUE(played.logged(line)) << line;
}

TEST_F(MenuTest, QuitAsksFirst) {
    // The panel is asked for after quit and again after no. The second quit is answered with yes,
    // which logs "quit" and leaves the run in MenuScene even after 5 seconds.
    Played played = run(kToClassicMenu + "tap Menu/MenuPanel/quitBtn\nframes 1\n" +
                        "show Menu/QuitPanel\ntap Menu/QuitPanel/noBtn\nframes 1\n" +
                        "show Menu/QuitPanel\nshow Menu/MenuPanel\ntap Menu/MenuPanel/quitBtn\n" +
                        "frames 1\ntap Menu/QuitPanel/yesBtn\nwait 5\n");
    EXPECT_EQ(shownActive(played), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(played.logged("quit"));
    EXPECT_EQ(played.scenes().back(), "MenuScene");
}

TEST_F(MenuTest, ButtonsThatOnlySpeak) {
    Played played = run(kToClassicMenu +
                        "tap Menu/MenuPanel/ldrBtn\ntap Menu/MenuPanel/achBtn\n"
                        "tap Menu/MenuPanel/shrBtn\ntap Menu/MenuPanel/moreBtn\n"
                        "tap Menu/MenuPanel/noAdsBtn\ntap Menu/MenuPanel/SignIn\nframes 1\n");
    // Each logs its own name; the sign-in button says nothing.
    const std::vector<std::string> names = {"ldr",   "ach",         "shr",    "MoreGames",
                                            "Noads", "GPlusSignIn", "SignIn", "Ldr"};
    std::vector<std::string> said;
    for (const auto& text : played.logTexts())
        if (std::find(names.begin(), names.end(), text) != names.end()) said.push_back(text);
    EXPECT_EQ(said, (std::vector<std::string>{"ldr", "ach", "shr", "MoreGames", "Noads"}));
    EXPECT_EQ(played.scenes().back(), "MenuScene");
}

// Escape on the keyboard, or a phone's back key, is each screen's way back.
TEST_F(MenuTest, TheBackKeyGoesBackOnEveryScreen) {
    // The key is held for two frames and then released, so that the next press counts as a new one
    // even when it uses the same key. The pause afterwards gives a scene change time to happen.
    auto press = [](const char* key) {
        return std::string("key down ") + key + "\nframes 2\nkey up " + key + "\nwait 0.2\n";
    };
    // The first press opens the quit panel and the second closes it. After the store, the 0.2
    // seconds inside press and the 1.3 here make up the 1.5 second wait cut from
    // kToLevelSelection. The last two presses go from the level selection to the gun selection and
    // on to the main menu.
    Played played =
        run(kToClassicMenu + press("Escape") + "show Menu/QuitPanel\n" + press("Back") +
            "show Menu/QuitPanel\n" + "tap Menu/MenuPanel/storeBtn\nwait 0.1\n" + press("Escape") +
            "wait 1.3\n" + kToLevelSelection.substr(9) + press("Back") + press("Escape"));
    EXPECT_EQ(shownActive(played), (std::vector<bool>{true, false}));
    EXPECT_EQ(played.scenes(),
              (std::vector<std::string>{"Gate", "Start", "Menu", "MenuScene", "store", "Menu",
                                        "MenuScene", "LevelSelection", "GunSelection", "Menu"}));
}

}  // namespace
}  // namespace classic_test
