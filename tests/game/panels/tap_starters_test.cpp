#include "game/panels/setting_panel.hpp"
#include "panels_fixture.hpp"

namespace panels_test {
namespace {

class MenuPanelsTest : public PanelsTest {
protected:
    MenuPanelsTest() {
        world().settings().setInt("FirstForestValue", 1);
        world().settings().setString("BrawnsTime", kNow);
        world().loadScene("Menu");
        frames(3);
    }
    // The host's channel record, as the answer to every request still waiting.
    void answerChannel(const std::string& record) {
        auto* receiver = world().findObjectOfType<game::ClientIdeMessage>();
        ASSERT_NE(receiver, nullptr);
        for (int i = 0; i < 16; ++i) receiver->callChannel(record);
        frames(1);
    }
};

// The host's operations copy a starter; it opens its game, which stops time,
// and goes when the game is closed, time running again.
TEST_F(MenuPanelsTest, AStarterOpensItsGameAndGoesWithIt) {
    struct Case {
        const char* starter;
        const char* panel;
    };
    for (Case c : {Case{"Operate/RP", "FDPanel"}, Case{"Operate/LBR", "FDYPanel"}}) {
        SCOPED_TRACE(c.starter);
        engine::Handle<engine::GameObject> starter(world().instantiate(c.starter));
        ASSERT_TRUE(starter);
        frames(2);
        game::BasePanel* game = ui().GetPanel(std::string_view(c.panel));
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(timeScale(), 0.f);
        wait(1);
        ui().HidePanel(std::string_view(c.panel));
        frames(2);
        EXPECT_FALSE(starter.alive());
        EXPECT_EQ(timeScale(), 1.f);
        wait(1);
        EXPECT_EQ(ui().GetPanel(std::string_view(c.panel)), nullptr);
    }
}

// The exit question shows only when the channel says it is the game's; when
// the host's quit dialog stands in, the question goes, so the next asks again.
TEST_F(MenuPanelsTest, TheExitQuestionWaitsForTheChannel) {
    auto* exit = ui().ShowPanel<game::ExitPanel>();
    ASSERT_NE(exit, nullptr);
    frames(1);
    EXPECT_FALSE(exit->gameObject().activeSelf()) << "unseen until the channel answers";
    answerChannel(R"({"showExit": false})");
    EXPECT_EQ(count("ADShowQuit()"), 1);
    wait(1);
    EXPECT_EQ(ui().GetPanel<game::ExitPanel>(), nullptr);

    std::size_t from = mark();
    exit = ui().ShowPanel<game::ExitPanel>();
    answerChannel(R"({"showExit": true})");
    ASSERT_EQ(ui().GetPanel<game::ExitPanel>(), exit);
    EXPECT_TRUE(exit->gameObject().activeSelf());
    EXPECT_TRUE(happened({"ADShowNative(101)"}, from));
    EXPECT_EQ(count("ADShowQuit()"), 1);
}

}  // namespace
}  // namespace panels_test
