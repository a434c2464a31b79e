/*
 * Checks the classic level selection and the loading scene behind it by running scripts and
 * reading back the scenes, log lines, sent messages and stored numbers. LevelUnlock decides how
 * many lock covers are hidden, and a tap on an open level stores its number in Levelclick, from
 * which the loading scene picks the mission to load. Tests that need a certain lock state set
 * LevelUnlock before kToLevelSelection. The expected flags follow the order in which showCovers
 * asks for the covers.
 */
#include "classic_fixture.hpp"

namespace classic_test {
namespace {

// Shows every level's lock cover.
std::string showCovers() {
    std::string script;
    // Indices start at 0, so Levels[0] is level 1. The same index appears twice because the
    // cover's name repeats its button's number.
    for (int i = 0; i < 10; ++i)
        script += "show LevelSelection/levels/Levels[" + std::to_string(i) + "]/LockedLevels[" +
                  std::to_string(i) + "]\n";
    return script;
}

struct Locks {
    const char* name;
    std::string stored;  // set before the selection opens; "" leaves the key absent
    int hidden;          // covers hidden, from level 1
    int unlockedAfter;
    friend void PrintTo(const Locks& l, std::ostream* out) { *out << l.name; }
};

using LevelSelectionTest = ClassicTest;

class LevelLocks : public ClassicTest, public ::testing::WithParamInterface<Locks> {};

TEST_P(LevelLocks, HideTheCoversOfTheUnlockedLevels) {
    const Locks& c = GetParam();
    // Without a stored number the set command is left out, and the selection has to store 1 by
    // itself.
    std::string set = c.stored.empty() ? "" : "set int LevelUnlock " + c.stored + "\n";
    Played played = run(set + kToLevelSelection + showCovers() + "get int LevelUnlock\n");
    // The covers start as ten shown, and the first c.hidden of them are switched off. With 3
    // unlocked, indices 0 to 2 are false and 3 to 9 stay true.
    std::vector<bool> expected(10, true);
    for (int i = 0; i < c.hidden; ++i) expected[i] = false;
    EXPECT_EQ(shownActive(played), expected);
    EXPECT_EQ(played.value(0), c.unlockedAfter);
    EXPECT_EQ(played.sentCount("ADShowNative(101)"), 1);  // AdCom as it opens
}

// With 12 stored, all ten covers are hidden and the number stays 12: it is neither cut down to ten
// nor used to reach past the last button.
INSTANTIATE_TEST_SUITE_P(Unlocked, LevelLocks,
                         ::testing::Values(Locks{"FirstStartStoresOne", "", 1, 1},
                                           Locks{"Three", "3", 3, 3},
                                           Locks{"MoreThanThereAreButtons", "12", 10, 12}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LevelSelectionTest, ALevelIsLoadedTwoSecondsAfterTheLoadingSceneStarts) {
    // Levels[6] is level 7, which has to agree in the log and in Levelclick. Waiting 3 seconds
    // leaves room for the 2 second load to finish.
    Played played = run("set int LevelUnlock 10\n" + kToLevelSelection +
                        "tap LevelSelection/levels/Levels[6]\nwait 3\nget int Levelclick\n");
    EXPECT_TRUE(played.logged("level7"));
    EXPECT_EQ(played.value(0), 7);
    double loading = sceneTime(played, "Loading");
    double mission = sceneTime(played, "Level5Gangster9");
    EXPECT_NEAR(mission - loading, 2.0, 0.05);
    // The loading scene's ad points: as it starts, and as it goes.
    auto sent = played.sent();
    // The second search starts where the first one ended, so message 144 counts only when it comes
    // after 102.
    auto load = std::find(sent.begin(), sent.end(), "ADShowNative(102)");
    ASSERT_NE(load, sent.end());
    EXPECT_NE(std::find(load, sent.end(), "ADShowNative(144)"), sent.end());
}

TEST_F(LevelSelectionTest, ALockedLevelsCoverTakesTheTap) {
    // Nothing is stored beforehand, so only level 1 is open and level 2 still has its cover. The
    // wait is longer than the 2 second load, so a mission started by the tap would show up as the
    // last scene.
    Played played =
        run(kToLevelSelection + "tap LevelSelection/levels/Levels[1]/LockedLevels[1]\nwait 3\n");
    EXPECT_EQ(played.scenes().back(), "LevelSelection");
}

// The dots run one, two, three and start again; a level number that names no
// mission leaves the loading scene where it is.
TEST_F(LevelSelectionTest, TheLoadingTextShowsOneToThreeDots) {
    // Levelclick is overwritten after the tap because the tap stores the level's own number. With
    // 42 no mission follows, and the text can be watched for longer than the usual 2 seconds.
    std::string script = kToLevelSelection + "tap LevelSelection/levels/Levels[0]\n" +
                         "set int Levelclick 42\nframes 5\n";
    // Sixteen samples a quarter of a second apart cover about 4 seconds. The first text lasts four
    // samples and each later one two, so the dots change about every half second.
    for (int i = 0; i < 16; ++i) script += "show LoadingCanvas/loadingTxt\nwait 0.25\n";
    Played played = run(script);
    std::vector<std::string> texts;
    for (const auto& object : played.ofType("object")) texts.push_back(object["text"]);
    std::vector<std::string> expected = {"Loading.",   "Loading.",   "Loading.",   "Loading.",
                                         "Loading..",  "Loading..",  "Loading...", "Loading...",
                                         "Loading.",   "Loading.",   "Loading..",  "Loading..",
                                         "Loading...", "Loading...", "Loading.",   "Loading."};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(played.scenes().back(), "Loading");
}

struct UnlockVideo {
    const char* answer;
    int unlockedAfter;
    std::string alert;  // "" for none
    friend void PrintTo(const UnlockVideo& v, std::ostream* out) { *out << v.answer; }
};

class LevelVideo : public ClassicTest, public ::testing::WithParamInterface<UnlockVideo> {};

// From two open levels a watched video leads to three and hides one more cover; a refused one
// leaves both as they were.
TEST_P(LevelVideo, OpensOneMoreLevelWhenWatched) {
    const UnlockVideo& v = GetParam();
    Played played =
        run("set int LevelUnlock 2\n" + kToLevelSelection +
                "tap LevelSelection/videoBtn\nwait 0.2\n" + showCovers() + "get int LevelUnlock\n",
            {"--video", v.answer});
    EXPECT_EQ(played.sentCount("TestADShowVideo(FreeLevel)"), 1);
    // This line is logged for both answers, so it tells that the button was pressed, not that a
    // level was opened.
    EXPECT_TRUE(played.logged("Unlockalllevels"));
    EXPECT_EQ(played.value(0), v.unlockedAfter);
    std::vector<bool> expected(10, true);
    for (int i = 0; i < v.unlockedAfter; ++i) expected[i] = false;
    EXPECT_EQ(shownActive(played), expected);
    EXPECT_EQ(played.sentCount("ADShowAlert(" + v.alert + ")"), v.alert.empty() ? 0 : 1);
    // With an empty v.alert the check above looks only for an alert without text. Counting by
    // prefix also rules out an alert with any other text.
    int alerts = 0;
    for (const auto& m : played.sent()) alerts += m.starts_with("ADShowAlert(");
    EXPECT_EQ(alerts, v.alert.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, LevelVideo,
                         ::testing::Values(UnlockVideo{"yes", 3, ""},
                                           UnlockVideo{"no", 2,
                                                       "Watch the full video to get rewarded!"}),
                         [](const auto& p) { return std::string(p.param.answer); });

TEST_F(LevelSelectionTest, TheMissionControllersWayBackLeadsHere) {
    // Level 1 loads the scene Level1, where GameControl's Yes leads back to the level selection,
    // and the back button there goes on to the gun selection.
    Played played = run("set int LevelUnlock 10\n" + kToLevelSelection +
                        "tap LevelSelection/levels/Levels[0]\nwait 3\ncall GameControl Yes\n"
                        "wait 0.2\ntap LevelSelection/backBtn\nwait 0.2\n");
    auto scenes = played.scenes();
    // The comparison below steps three entries back from the end, which is valid only when at
    // least three scenes were recorded.
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 3, scenes.end()),
              (std::vector<std::string>{"Level1", "LevelSelection", "GunSelection"}));
}

}  // namespace
}  // namespace classic_test
