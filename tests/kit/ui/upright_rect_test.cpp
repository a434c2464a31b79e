/*
 * Checks that UprightRect and UprightText swap in their own box or font size when the screen
 * becomes taller than wide, and put the object's values back when it stops being so. Each test
 * changes the screen size, ticks one frame and reads the result. The values to restore are those
 * the object had at the moment of the turn, not those it was loaded with.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_screen.hpp"
#include "kit/kit_components.hpp"
#include "support/test_world.hpp"

namespace {

using Json = nlohmann::json;

// A button at the right edge of a wide screen that moves below the centre on an upright one.
class UprightRectTest : public ::testing::Test {
protected:
    // Registration has to come before the constructor, which creates the components from their
    // type names in JSON.
    static void SetUpTestSuite() {
        engine::registerUiComponents();
        kit::registerComponents();
    }
    UprightRectTest() {
        // The outer rect is the box for wide and square screens; the fields inside the UprightRect
        // component are the box for upright ones.
        Json button = {{"name", "button"},
                       {"rect",
                        {{"anchorMin", {1, 0.5}},
                         {"anchorMax", {1, 0.5}},
                         {"pivot", {1, 0.5}},
                         {"position", {-10, 0}},
                         {"size", {80, 40}}}},
                       {"components", Json::array({{{"type", "UprightRect"},
                                                    {"anchorMin", {0.5, 0}},
                                                    {"anchorMax", {0.5, 0}},
                                                    {"pivot", {0.5, 0}},
                                                    {"position", {0, 20}},
                                                    {"size", {160, 60}}},
                                                   {{"type", "Image"}}})}};
        root = world.instantiateData({{"name", "Canvas"},
                                      {"components", Json::array({{{"type", "Canvas"}}})},
                                      {"children", Json::array({button})}});
        button_ = root->find("button");
    }
    // The tick between resizing and reading gives the component its chance to swap the box, so the
    // swap must be complete within one frame.
    engine::UiRect shownAt(glm::vec2 screen) {
        world.service<engine::UiScreen>().setSize(screen);
        world.tick(1.0 / 60);
        return *engine::screenRect(*button_);
    }
    support::TestWorld world;
    engine::GameObject* root = nullptr;
    engine::GameObject* button_ = nullptr;
};

TEST_F(UprightRectTest, TakesItsBoxOnAnUprightScreenAndGivesTheOwnBoxBack) {
    // The right edge is 600 - 10 = 590 and the width 80, so x starts at 510; y is 300 plus and
    // minus 20.
    const engine::UiRect wide{{510, 280}, {590, 320}};
    EXPECT_EQ(shownAt({600, 600}), wide) << "a square screen is not upright";
    // Centred on x = 200 with width 160, and raised 20 from the bottom with height 60.
    EXPECT_EQ(shownAt({400, 800}), (engine::UiRect{{120, 20}, {280, 80}}));
    EXPECT_EQ(engine::hitTest(world, {200, 50}), button_) << "the tap follows the box";
    EXPECT_EQ(shownAt({600, 600}), wide);
}

// While the screen keeps its shape the box is the object's own to change.
TEST_F(UprightRectTest, LeavesTheBoxAloneUntilTheScreenTurns) {
    shownAt({800, 400});
    // Moved while the screen is wide, so this becomes the object's own box. At 900 wide its right
    // edge is 900 - 30 = 870, and its middle is at 200 + 5.
    button_->rect()->anchoredPosition = {-30, 5};
    EXPECT_EQ(shownAt({900, 400}), (engine::UiRect{{790, 185}, {870, 225}}));
    shownAt({400, 800});
    // The same offset at 800 wide puts the right edge at 770; the loaded offset of -10 would have
    // put it at 790.
    EXPECT_EQ(shownAt({800, 400}), (engine::UiRect{{690, 185}, {770, 225}}))
        << "turning back gives the box as it was when the screen turned";
}

// A caption takes its upright size while the screen stands upright, and its own back.
TEST_F(UprightRectTest, ACaptionTakesItsUprightSize) {
    engine::GameObject* caption = world.instantiateData(
        {{"name", "caption"},
         {"rect", {{"size", {80, 40}}}},
         {"components", Json::array({{{"type", "Text"}, {"text", "MAP"}, {"fontSize", 16}},
                                     {{"type", "UprightText"}, {"fontSize", 18}}})}},
        root);
    // Calls shownAt only for the resize and the tick; the button's box is ignored.
    auto sizeAt = [&](glm::vec2 screen) {
        shownAt(screen);
        return caption->getComponent<engine::Text>()->fontSize;
    };
    EXPECT_EQ(sizeAt({800, 400}), 16);
    EXPECT_EQ(sizeAt({400, 800}), 18);
    // A resize that stays upright must not save 18 as the caption's own size, or the last check
    // would not get 16 back.
    EXPECT_EQ(sizeAt({400, 801}), 18);
    EXPECT_EQ(sizeAt({600, 600}), 16);
}

}  // namespace
