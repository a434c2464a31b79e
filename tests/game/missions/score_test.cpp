/*
 * Checks that the score component takes the stored coin total when it is added, writes it to its
 * label by the first tick, and ignores later changes to the setting.
 */
#include "game/missions/score.hpp"

#include <gtest/gtest.h>

#include "engine/ui/register_ui.hpp"
#include "game/game_components.hpp"
#include "support/test_world.hpp"

namespace {

TEST(Score, ShowsTheCoinsAsTheSceneStarted) {
    engine::registerUiComponents();
    game::registerComponents();
    support::TestWorld world;
    world.settings().setInt("totalscore_Gun", 1250);
    auto* label = world.createObject("label")->addComponent<engine::Text>();
    auto* object = world.createObject("score");
    auto* coins = object->addComponent<game::score>();
    // Already read here, before a label is assigned or a frame runs.
    EXPECT_EQ(coins->Score, 1250);
    coins->t = label;
    world.tick(1.0 / 60);
    EXPECT_EQ(label->text, "1250");
    world.settings().setInt("totalscore_Gun", 3250);  // a mission reward
    world.tick(1.0 / 60);
    EXPECT_EQ(label->text, "1250");
}

}  // namespace
