#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/ui/finger.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/register_ui.hpp"
#include "kit/kit_components.hpp"
#include "kit/ui/scroll_view.hpp"
#include "kit/ui/text_height.hpp"
#include "support/test_world.hpp"

namespace {

using Json = nlohmann::json;

Json rect(Json anchorMin, Json anchorMax, Json pivot, Json position, Json size) {
    return {{"anchorMin", anchorMin},
            {"anchorMax", anchorMax},
            {"pivot", pivot},
            {"position", position},
            {"size", size}};
}

// A window 100 high at the screen's bottom left onto a list `height` high
// hanging from its top, on a canvas of the screen's own pixels.
class ScrollViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerUiComponents();
        kit::registerComponents();
    }

    kit::ScrollView& make(float height) {
        Json list = {{"name", "list"},
                     {"rect", rect({0, 1}, {1, 1}, {0.5, 1}, {0, 0}, {0, height})},
                     {"components", Json::array({{{"type", "Image"}}})}};
        Json window = {
            {"name", "window"},
            {"rect", rect({0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100})},
            {"components",
             Json::array(
                 {{{"type", "Image"}},
                  {{"type", "RectMask"}},
                  {{"type", "ScrollView"}, {"content", "window/list"}, {"wheelStep", 20}}})},
            {"children", Json::array({list})}};
        engine::GameObject* root =
            world.instantiateData({{"name", "Canvas"},
                                   {"components", Json::array({{{"type", "Canvas"}}})},
                                   {"children", Json::array({window})}});
        world.tick(1.0 / 60);
        list_ = root->find("window/list");
        return *root->find("window")->getComponent<kit::ScrollView>();
    }
    float listY() const { return list_->rect()->anchoredPosition.y; }

    support::TestWorld world;
    engine::Finger finger{world};
    engine::GameObject* list_ = nullptr;
};

// A finger carries the list with it and a wheel notch moves it a step, both
// held between the list's ends; the position reads 1 at the top, 0 at the end.
TEST_F(ScrollViewTest, DragsAndWheelStayBetweenTheEnds) {
    kit::ScrollView& view = make(400);
    EXPECT_FLOAT_EQ(view.scrollRange(), 300);
    finger.press({50, 50});
    finger.move({50, 110});  // up 60: further down the list
    EXPECT_FLOAT_EQ(listY(), 60);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition, 0.8f);
    finger.move({50, 900});  // far past the end
    finger.release({50, 900});
    EXPECT_FLOAT_EQ(listY(), 300);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition, 0);

    finger.scroll({50, 50}, {0, 1});  // wheel up: towards the top
    EXPECT_FLOAT_EQ(listY(), 280);
    finger.scroll({50, 50}, {0, 100});
    EXPECT_FLOAT_EQ(listY(), 0);
    finger.scroll({500, 500}, {0, -1});  // not over the window
    EXPECT_FLOAT_EQ(listY(), 0);

    view.setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(listY(), 150);
    view.setVerticalNormalizedPosition(-3);
    EXPECT_FLOAT_EQ(listY(), 300);
}

// A list no taller than its window stays at the top; one that grows later is
// reachable to its new end, and one that shrinks keeps the position inside it.
TEST_F(ScrollViewTest, TheRangeFollowsTheListsHeight) {
    kit::ScrollView& view = make(80);
    finger.press({50, 50});
    finger.move({50, 100});
    finger.release({50, 100});
    EXPECT_FLOAT_EQ(view.scrollRange(), 0);
    EXPECT_FLOAT_EQ(listY(), 0);

    list_->rect()->sizeDelta.y = 600;
    view.setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(listY(), 500);
    list_->rect()->sizeDelta.y = 300;
    world.tick(1.0 / 60);
    EXPECT_FLOAT_EQ(listY(), 200);
}

// The window cuts the list: a point over a part scrolled out of it reaches nothing.
TEST_F(ScrollViewTest, APartScrolledOutOfTheWindowIsNotHit) {
    make(400).setVerticalNormalizedPosition(0);  // the list reaches 300 above the window
    EXPECT_EQ(engine::hitTest(world, {50, 50})->name(), "list");
    EXPECT_EQ(engine::hitTest(world, {50, 150}), nullptr);
}

TEST(TextHeight, LinesBreakAtTheWidthAndAtNewlines) {
    struct Case {
        const char* words;
        float width;
        int lines;
    } cases[] = {
        {"", 100, 1},
        {"abcde", 100, 1},         // 5 x 11 = 55
        {"abcdefghij", 100, 2},    // 10 x 11 = 110
        {"ab\ncd\n", 100, 3},      // each newline starts a line
        {"隐私政策内容", 100, 2},  // a wide glyph is 20: 5 a line
        {"a", 5, 1},               // a glyph wider than the box still takes one line
        {"ab\xE9\x9A", 30, 2},     // a cut sequence is one narrow glyph: 3 x 11
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(kit::textHeight(c.words, 20, c.width), c.lines * 25.f) << c.words;
}

}  // namespace
