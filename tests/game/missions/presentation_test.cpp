/*
 * Drives the typed task text and the screen fader frame by frame and checks what ends up on the
 * label and the image. The typing test counts frames, which tells the one-frame wait apart from
 * the timed one. The fader tests check that a single fader survives scene loads and that
 * overlapping fades settle on the newest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "game/missions/fader.hpp"
#include "game/missions/task_pop.hpp"
#include "game/missions/typed_text.hpp"
#include "mission_fixture.hpp"

namespace missions_test {
namespace {

using PresentationTest = MissionTest;

// The characters take 1, 3, 1 and 4 bytes, so cutting by byte would give nine pieces instead of
// four.
TEST(TypedText, SplitsUtf8IntoWholeCharacters) {
    EXPECT_EQ(game::utf8Characters("a你b😀"), (std::vector<std::string_view>{"a", "你", "b", "😀"}));
    EXPECT_TRUE(game::utf8Characters("").empty());
}

TEST_F(PresentationTest, TheTaskIsTypedOneCharacterPerFrameAndPause) {
    engine::GameObject* popup = object("taskpp");
    auto* task = popup->addComponent<game::taskpop>();
    task->gangstertext = object("gangstertext", popup)->addComponent<engine::Text>();
    task->gangstertext->text = "Go!";
    frames(1);
    EXPECT_EQ(task->gangster, "Go!");
    EXPECT_EQ(task->gangstertext->text, "");

    int frame = 0;
    while (logCount("Test") == 0 && frame++ < 600) frames(1);
    // The loop leaves with `frame` equal to the frames run, so 3.5 s means 210 frames, give or
    // take one.
    EXPECT_NEAR(frame / 60.0, 3.5, 1.5 / 60);
    std::vector<std::string> texts = {task->gangstertext->text};
    for (int i = 0; i < 6; ++i) {
        frames(1);
        texts.push_back(task->gangstertext->text);
    }
    // Each character waits a frame, then 0.006 s, which at 60 frames a second
    // is the frame after.
    EXPECT_EQ(texts, (std::vector<std::string>{"G", "G", "Go", "Go", "Go!", "Go!", "Go!"}));

    // Typing waits on game time: a paused game types at most one more character.
    task->gangstertext->text = "";
    // Starts the typing again by hand. The first character needs just a frame, but the 0.006 s
    // before the second never pass at time scale 0.
    task->coro();
    world().time().setTimeScale(0);
    wait(1);
    EXPECT_EQ(task->gangstertext->text, "G");
}

class FaderTest : public MissionTest {
protected:
    game::fader* makeFader(const std::string& name) {
        engine::GameObject* o = object(name);
        auto* f = o->addComponent<game::fader>();
        f->Fader = o->addComponent<engine::Image>();
        return f;
    }
};

TEST_F(FaderTest, OnlyTheFirstFaderStaysAcrossScenes) {
    game::fader* first = makeFader("Fader");
    EXPECT_EQ(game::fader::instance(world()), first);
    // A handle can still be asked whether its object lives after the duplicate is destroyed, where
    // a raw pointer would dangle.
    engine::Handle<engine::GameObject> second(&makeFader("Fader")->gameObject());
    frames(1);
    EXPECT_FALSE(second.alive());
    EXPECT_EQ(game::fader::instance(world()), first);

    world().loadScene("Menu");
    frames(1);
    ASSERT_EQ(game::fader::instance(world()), first);
    engine::Handle<engine::GameObject> broughtAlong(&makeFader("Fader")->gameObject());
    frames(1);
    EXPECT_FALSE(broughtAlong.alive());
    EXPECT_EQ(world().findObjectsOfType<game::fader>(true), std::vector<game::fader*>{first});
}

TEST_F(FaderTest, TheLastFadeWinsAndEndsEightTenthsOfASecondLater) {
    game::fader* f = makeFader("Fader");
    // A reference, so the checks below read the image's current colour.
    const glm::vec4& color = f->Fader->color;
    f->FadeIn(false);
    wait(0.8);
    EXPECT_EQ(color, glm::vec4(0, 0, 0, 1));  // black

    // The three fades start at 0, 0.3 and 0.6 s. The last ends at 1.4 s, so alpha is still above 0
    // at 1.35 s.
    f->FadeIn(true);
    wait(0.3);
    f->FadeIn(false);
    wait(0.3);
    f->FadeIn(true);
    wait(0.75);
    EXPECT_GT(color.a, 0.f);
    wait(0.05);
    EXPECT_EQ(color, glm::vec4(0, 0, 0, 0));  // clear
    wait(1);
    EXPECT_EQ(color.a, 0.f);
}

TEST_F(FaderTest, ButtonWiringFadesByText) {
    game::fader* f = makeFader("Fader");
    const engine::MethodInfo* change = f->classInfo().method("ChangeAlpha");
    ASSERT_NE(change, nullptr);
    change->call(*f, "0.25");
    EXPECT_EQ(f->Fader->color, glm::vec4(0, 0, 0, 0.25f));
    f->classInfo().method("FadeIn")->call(*f, "false");
    wait(0.8);
    EXPECT_EQ(f->Fader->color.a, 1.f);
}

}  // namespace
}  // namespace missions_test
