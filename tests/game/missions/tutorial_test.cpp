/*
 * Steps through the tutorial's nine pages by calling OK and then follows the timed ending: the
 * button hides, the reward is paid, a text appears and, when level 1 was chosen, its scene loads.
 * Times in the checks count from the eighth OK, and each event is bracketed by one wait that stops
 * just short of it and another that passes it. Coins are compared with the balance before the
 * first OK.
 */
#include "game/missions/tutorial.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "game/shell/brawn_manager.hpp"
#include "game/shell/level_table.hpp"
#include "mission_fixture.hpp"

namespace missions_test {
namespace {

class TutorialTest : public MissionTest {
protected:
    game::tutorial* makeTutorial() {
        engine::GameObject* root = object("tutorial");
        auto* t = root->addComponent<game::tutorial>();
        // OK moves on from page 0, so nine pages take eight presses; only the first page starts
        // active.
        for (int page = 0; page < 9; ++page) {
            t->Instr.emplace_back(object("Instr[" + std::to_string(page) + "]", root));
            t->Instr.back()->setActive(page == 0);
        }
        t->OkBtn = object("OkBtn", root);
        t->Text = object("Text", root);
        t->Box = object("Box", root);
        t->Text->setActive(false);
        t->Box->setActive(false);
        return t;
    }
    static std::vector<int> pagesShown(const game::tutorial& t) {
        std::vector<int> pages;
        for (std::size_t i = 0; i < t.Instr.size(); ++i)
            if (t.Instr[i]->activeSelf()) pages.push_back(int(i));
        return pages;
    }
    int coins() { return game::BrawnManager::Instance(world()).Coins(); }
};

TEST_F(TutorialTest, EightOksTurnThePagesAndPayTheRewardOnceTwoAndAHalfSecondsLater) {
    // Level 1 is the choice that lets the ending load Level1; the other test picks 3 and no scene
    // follows.
    world().settings().setInt(game::kLevelClick, 1);
    game::tutorial* t = makeTutorial();
    frames(1);
    int before = coins();
    for (int page = 1; page <= 8; ++page) {
        t->OK();
        frames(1);
        EXPECT_EQ(pagesShown(*t), std::vector<int>{page});
    }
    EXPECT_EQ(std::count(host.sent.begin(), host.sent.end(), "ADShowNative(105)"), 8);

    // The checks at 0.95 s and 1.05 s bracket the moment the button disappears, about one second
    // after page 8.
    wait(0.95);
    EXPECT_TRUE(t->OkBtn->activeSelf());
    wait(0.1);
    EXPECT_FALSE(t->OkBtn->activeSelf());
    t->OK();     // pages past the last change nothing
    wait(1.35);  // 2.4 s after page 8
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(t->Box->activeSelf());
    wait(0.15);
    EXPECT_EQ(coins(), before + 500);
    EXPECT_TRUE(t->Box->activeSelf());
    EXPECT_EQ(world().settings().getInt("CanTutorial"), 1);
    EXPECT_EQ(logCount("tolvek"), 1);
    EXPECT_EQ(pagesShown(*t), std::vector<int>{8});

    wait(3.4);  // 5.95 s
    EXPECT_FALSE(t->Text->activeSelf());
    wait(0.2);
    EXPECT_TRUE(t->Text->activeSelf());
    wait(1.8);  // 7.95 s
    EXPECT_TRUE(scenes.empty());
    wait(0.2);
    EXPECT_EQ(scenes, std::vector<std::string>{"Level1"});
    EXPECT_EQ(coins(), before + 500);
}

TEST_F(TutorialTest, WithAnotherLevelChosenItPaysAndStaysOnItsLastScreen) {
    world().settings().setInt(game::kLevelClick, 3);
    game::tutorial* t = makeTutorial();
    frames(1);
    int before = coins();
    for (int page = 1; page <= 8; ++page) {
        t->OK();
        frames(1);
    }
    // Runs well past the 8 s or so at which level 1 would have loaded, so the empty scene list is
    // not a matter of timing.
    wait(10);
    EXPECT_EQ(coins(), before + 500);
    EXPECT_TRUE(scenes.empty());
    EXPECT_EQ(pagesShown(*t), std::vector<int>{8});
    EXPECT_TRUE(t->Text->activeSelf());
}

}  // namespace
}  // namespace missions_test
