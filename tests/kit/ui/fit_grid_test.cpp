/*
 * Checks how the grid picks its column count and scale, first through the plain fitGrid function
 * and then through a FitGrid component laying out real cards. The component tests build a canvas
 * from JSON, set the screen size, tick once and read the cards' screen rectangles. Screen y grows
 * upward, so later rows have smaller y values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/ui/ui_screen.hpp"
#include "kit/kit_components.hpp"
#include "kit/ui/fit_grid.hpp"
#include "support/test_world.hpp"

namespace {

using Json = nlohmann::json;

// Five cards of 172 x 184, 14 apart: a row on a wide box, a grid on a tall one.
TEST(FitGrid, TakesTheColumnsAtWhichTheCellsShowLargest) {
    // For each column count the scale is the smallest of width fit, height fit and maxScale, and
    // the largest result wins. In the 4:3 box, 3 columns need 544 x 382 and give 518 / 382 = 1.36,
    // against 944 / 730 = 1.29 for 4 columns and 518 / 580 = 0.89 for 2.
    struct Case {
        const char* shape;
        glm::vec2 box;
        float maxScale;
        int columns;
        float scale;
    };
    const glm::vec2 cell{172, 184}, spacing{14, 14};
    for (const Case& c : {
             Case{"wide", {944, 326}, 2.f, 5, 944.f / 916.f},
             Case{"wide, held at scale 1", {944, 326}, 1.f, 5, 1.f},
             Case{"4:3", {944, 518}, 2.f, 3, 518.f / 382.f},
             Case{"upright", {944, 1570}, 2.f, 2, 2.f},
             Case{"upright, unbounded", {944, 1570}, 9.f, 2, 944.f / 358.f},
             Case{"no room", {0, 0}, 1.f, 5, 0.f},
         }) {
        kit::GridFit fit = kit::fitGrid(5, c.box, cell, spacing, c.maxScale);
        EXPECT_EQ(fit.columns, c.columns) << c.shape;
        EXPECT_NEAR(fit.scale, c.scale, 1e-4) << c.shape;
    }
    // An empty grid still reports one column, not zero.
    EXPECT_EQ(kit::fitGrid(0, {100, 100}, cell, spacing, 1.f).columns, 1);
}

// A grid filling a canvas of the screen's own pixels, with four cards and a hidden fifth.
class FitGridTest : public ::testing::Test {
protected:
    // The JSON names components by type, so they must be registered before the constructor
    // instantiates it.
    static void SetUpTestSuite() {
        engine::registerUiComponents();
        kit::registerComponents();
    }

    FitGridTest() {
        Json cards = Json::array();
        for (int i = 0; i < 5; ++i)
            cards.push_back({{"name", "card" + std::to_string(i)},
                             {"active", i != 2},
                             {"rect", {{"position", {999, 999}}, {"size", {10, 10}}}},
                             {"components", Json::array({{{"type", "Image"}}})}});
        // Anchors at opposite corners with zero size stretch the grid over the whole canvas, so
        // the screen size is the box it has to fit.
        Json grid = {{"name", "grid"},
                     {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                     {"components", Json::array({{{"type", "FitGrid"},
                                                  {"cellSize", {100, 50}},
                                                  {"spacing", {10, 10}},
                                                  {"maxScale", 2}}})},
                     {"children", cards}};
        root = world.instantiateData({{"name", "Canvas"},
                                      {"components", Json::array({{{"type", "Canvas"}}})},
                                      {"children", Json::array({grid})}});
    }

    // The grid places its cards during a tick, so tick after changing the screen or a card's
    // active state before reading this.
    engine::UiRect box(int card) {
        return *engine::screenRect(*root->find("grid/card" + std::to_string(card)));
    }

    support::TestWorld world;
    engine::GameObject* root = nullptr;
};

TEST_F(FitGridTest, FollowsTheScreensShapeAndEveryCardTakesItsOwnTap) {
    // Wide: one row of four at scale 2 (860 x 100), centred on the screen.
    world.service<engine::UiScreen>().setSize({1000, 400});
    // Four, three and two columns all reach the cap of 2 here, and the one with most columns is
    // expected. Card 2 is hidden, so card 4 takes the fourth place: 70 + 3 * 220 = 730.
    world.tick(1.0 / 60);
    EXPECT_EQ(box(0), (engine::UiRect{{70, 150}, {270, 250}}));
    EXPECT_EQ(box(4), (engine::UiRect{{730, 150}, {930, 250}}));
    EXPECT_EQ(root->find("grid/card2")->rect()->anchoredPosition, glm::vec2(999, 999))
        << "a hidden card keeps no place";

    // Upright: two columns of two rows, the same frame as the change of shape.
    world.service<engine::UiScreen>().setSize({250, 260});
    world.tick(1.0 / 60);
    // Two columns are 210 wide and fit at 250 / 210 = 1.19; one column of four is 230 high and
    // fits only at 260 / 230 = 1.13.
    const float s = 250.f / 210.f;
    EXPECT_NEAR(box(0).min.x, 0.f, 1e-3);
    EXPECT_NEAR(box(1).max.x, 250.f, 1e-3);
    EXPECT_NEAR(box(3).min.y, 130.f - 55.f * s, 1e-3);
    for (int card : {0, 1, 3, 4}) {
        EXPECT_NEAR(box(card).size().x, 100.f * s, 1e-3);
        EXPECT_EQ(engine::hitTest(world, box(card).center()),
                  root->find("grid/card" + std::to_string(card)));
    }
}

TEST_F(FitGridTest, CentresAShortLastRow) {
    // Five cards now make rows of two, two and one. Card 4 is alone in the last row and must sit
    // at half the width, 125, not under the left column.
    root->find("grid/card2")->setActive(true);
    world.service<engine::UiScreen>().setSize({250, 260});
    world.tick(1.0 / 60);
    EXPECT_NEAR(box(4).center().x, 125.f, 1e-3);
    EXPECT_LT(box(4).max.y, box(2).min.y);
}

}  // namespace
