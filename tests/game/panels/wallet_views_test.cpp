#include "game/panels/main_panel.hpp"
#include "panels_fixture.hpp"

namespace panels_test {
namespace {

// Whoever pays or grants goes through the wallet, and the menu's displays follow
// it without being told.
TEST_F(PanelsTest, TheMenuFollowsEveryChangeOfTheWallet) {
    world().settings().setInt("FirstForestValue", 1);
    world().settings().setString("BrawnsTime", kNow);
    wallet().setBrawns(4);
    world().loadScene("Menu");
    frames(3);
    auto* menu = ui().GetPanel<game::MainPanel>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->coins && menu->brawns);
    EXPECT_EQ(menu->brawns->text, "4/10");

    wallet().AddCoins(25);
    EXPECT_EQ(menu->coins->text, "25");
    wallet().AddBrawns(2);
    EXPECT_EQ(menu->brawns->text, "6/10");
    wallet().DelCoins(5);
    wallet().setBrawns(10);
    EXPECT_EQ(menu->coins->text, "20");
    EXPECT_EQ(menu->brawns->text, "10/10");
    EXPECT_FALSE(menu->brawnsTime->gameObject().activeSelf());

    // A menu that is gone hears nothing more.
    ui().HidePanel<game::MainPanel>();
    wait(2);
    EXPECT_EQ(ui().GetPanel<game::MainPanel>(), nullptr);
    wallet().AddCoins(1);
    EXPECT_EQ(wallet().Coins(), 21);
}

}  // namespace
}  // namespace panels_test
