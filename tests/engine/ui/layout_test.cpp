/*
 * Checks the arithmetic that places UI boxes: first the scale a canvas takes from the screen's
 * size, then the rectangles that anchors, pivots and local scales give. The scaler tests call the
 * scale functions directly with plain numbers. The layout tests build objects in a UiWorld and ask
 * for canvasRect, in reference pixels, and screenRect, which is the same box times the canvas
 * scale. Comparisons allow a small tolerance because the scales involve roots and divisions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "ui_world.hpp"

using namespace engine;

namespace {

void expectRect(const std::optional<UiRect>& actual, UiRect expected) {
    // A missing rectangle ends this helper before the optional is read, but the calling test
    // carries on.
    ASSERT_TRUE(actual);
    EXPECT_NEAR(actual->min.x, expected.min.x, 1e-3);
    EXPECT_NEAR(actual->min.y, expected.min.y, 1e-3);
    EXPECT_NEAR(actual->max.x, expected.max.x, 1e-3);
    EXPECT_NEAR(actual->max.y, expected.max.y, 1e-3);
}

TEST(CanvasScaler, BlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    const glm::vec2 reference{800, 600};
    // The scale is the width ratio to the power 1 - match, times the height ratio to the power
    // match. For 1600x300 at 0.5 the ratios 2 and 0.5 cancel to 1, where a plain average would
    // give 1.25. For 400x1200 at 0.25 it is 0.5^0.75 * 2^0.25 = 2^-0.5.
    for (Case c : {Case{{800, 600}, 0.3f, 1.f}, Case{{1600, 600}, 0.f, 2.f},
                   Case{{1600, 600}, 1.f, 1.f}, Case{{1600, 600}, 0.5f, std::sqrt(2.f)},
                   Case{{1600, 300}, 0.5f, 1.f}, Case{{400, 1200}, 0.25f, 1 / std::sqrt(2.f)}})
        EXPECT_NEAR(scaleWithScreenSize(c.screen, reference, c.match), c.scale, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

// Expanding keeps the whole reference box on the screen: the canvas is at
// least the reference size along both sides, whatever the screen's shape.
TEST(CanvasScaler, ExpandFitsTheReferenceBoxOnEveryScreenShape) {
    struct Case {
        glm::vec2 screen;
        float scale;
    };
    const glm::vec2 reference{1024, 576};
    // The smaller of the two ratios wins: 2560x1080 gives 2.5 and 1.875, so the scale is 1.875 and
    // the canvas is about 1365 reference pixels wide by 576 high.
    for (Case c : {Case{{1024, 576}, 1.f}, Case{{1024, 768}, 1.f}, Case{{2560, 1080}, 1.875f},
                   Case{{576, 1024}, 0.5625f}, Case{{512, 288}, 0.5f}}) {
        float scale = expandToScreen(c.screen, reference);
        EXPECT_NEAR(scale, c.scale, 1e-5) << c.screen.x << "x" << c.screen.y;
        glm::vec2 canvas = c.screen / scale;
        EXPECT_GE(canvas.x, reference.x - 1e-3f);
        EXPECT_GE(canvas.y, reference.y - 1e-3f);
    }
}

// An upright screen lays out in the upright box where the content gives one;
// where the two boxes share their long side, a square screen scales the same
// either way, so turning the screen never makes the canvas jump.
TEST(CanvasScaler, AnUprightScreenTakesTheUprightBox) {
    struct Case {
        glm::vec2 screen;
        float scale;
    };
    CanvasScaler scaler;
    scaler.screenMatchMode = ScreenMatchMode::Expand;
    scaler.uprightResolution = {640, 1024};
    // At 800x800 both boxes give 800 / 1024 = 0.78125, through their long sides. One pixel taller
    // and the upright box applies, giving 801 / 1024. For 576x1024 its ratios are 0.9 and 1, so
    // the scale is 0.9 instead of 0.5625.
    for (Case c : {Case{{1024, 576}, 1.f}, Case{{1024, 768}, 1.f}, Case{{800, 800}, 0.78125f},
                   Case{{800, 801}, 801.f / 1024.f}, Case{{576, 1024}, 0.9f},
                   Case{{720, 1280}, 1.125f}, Case{{1080, 2400}, 1.6875f}})
        EXPECT_NEAR(scaler.scaleFor(c.screen), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y;
    scaler.uprightResolution = {0, 0};
    EXPECT_NEAR(scaler.scaleFor({576, 1024}), 0.5625f, 1e-5) << "without one: the reference";
    scaler.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    scaler.uprightResolution = {576, 1024};
    // Both ratios are 0.5 here, so the result does not depend on the scaler's match value.
    EXPECT_NEAR(scaler.scaleFor({288, 512}), 0.5f, 1e-5);
}

// A panel stretched to the canvas with a 20 px margin, a badge pinned 10 px
// inside its top-right corner (through a child without a rectangle), and a bar
// stretched along its bottom edge.
nlohmann::json panel() {
    // Where the anchors are apart, size is added to the span between them, so -40 leaves 20 on
    // each side. Where they coincide, size is the box's own extent and position is the offset of
    // its pivot from the anchor.
    return {{"name", "Panel"},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {-40, -40}}}},
            {"children",
             {{{"name", "Group"},
               {"children",
                {{{"name", "Badge"},
                  {"rect",
                   {{"anchorMin", {1, 1}},
                    {"anchorMax", {1, 1}},
                    {"pivot", {1, 1}},
                    {"position", {-10, -10}},
                    {"size", {100, 50}}}}}}}},
              {{"name", "Bar"},
               {"rect",
                {{"anchorMin", {0, 0}},
                 {"anchorMax", {1, 0}},
                 {"pivot", {0.5, 0}},
                 {"position", {0, 5}},
                 {"size", {-20, 30}}}}}}}};
}

TEST(Layout, NestedAnchorsFollowTheScaledCanvas) {
    struct Case {
        glm::vec2 screen;
        float match;
        glm::vec2 reference;  // the canvas in reference pixels: screen / scale
    };
    for (Case c : {Case{{800, 600}, 0.f, {800, 600}}, Case{{1600, 600}, 0.f, {800, 300}},
                   Case{{1600, 600}, 1.f, {1600, 600}},
                   Case{{1600, 600}, 0.5f, {1600 / std::sqrt(2.f), 600 / std::sqrt(2.f)}}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        UiWorld ui;
        ui.screen().setSize(c.screen);
        auto data = canvas({panel()});
        data["components"].push_back({{"type", "CanvasScaler"},
                                      {"referenceResolution", {800, 600}},
                                      {"matchWidthOrHeight", c.match}});
        GameObject& root = ui.make(data);
        // Stops here if loading logged anything, before the lookups below dereference objects that
        // might not have been built as described.
        ASSERT_TRUE(ui.log.lines().empty()) << ui.log.lines().front();
        glm::vec2 r = c.reference;
        float scale = c.screen.x / r.x;

        // On an 800x600 canvas the panel runs from (20, 20) to (780, 580). Group has no rectangle
        // and passes the panel's on, so the badge's top-right corner is at (770, 570) and its
        // lower-left at (670, 520). The bar is 760 - 20 = 740 wide, from x 30 to 770, and starts 5
        // above the panel's bottom.
        expectRect(canvasRect(root), {{0, 0}, r});
        expectRect(canvasRect(*root.find("Panel")), {{20, 20}, r - 20.f});
        expectRect(canvasRect(*root.find("Panel/Group")), {{20, 20}, r - 20.f});
        expectRect(canvasRect(*root.find("Panel/Group/Badge")), {r - glm::vec2(130, 80), r - 30.f});
        expectRect(canvasRect(*root.find("Panel/Bar")), {{30, 25}, {r.x - 30, 55}});
        expectRect(screenRect(*root.find("Panel/Bar")),
                   {glm::vec2(30, 25) * scale, glm::vec2(r.x - 30, 55) * scale});
    }
}

TEST(Layout, ScaleShrinksABoxAndItsChildrenAboutItsPivot) {
    UiWorld ui;
    GameObject& root = ui.make(
        canvas({box("Popup", {100, 100}, {200, 100}, {}, {box("Close", {180, 80}, {20, 20})})}));
    GameObject& popup = *root.find("Popup");
    popup.rect()->pivot = {0.5f, 0.5f};
    popup.rect()->anchoredPosition = {200, 150};  // the centre stays where it was
    popup.transform().setLocalScale({0.5f, 0.5f, 1.f});

    expectRect(canvasRect(popup), {{150, 125}, {250, 175}});
    // Unscaled, the child would span (280, 180) to (300, 200). Its offsets from the parent's pivot
    // at (200, 150) are halved: 80 to 100 becomes 40 to 50, and 30 to 50 becomes 15 to 25.
    expectRect(canvasRect(*root.find("Popup/Close")), {{240, 165}, {250, 175}});
    // An object that is under no canvas has no canvas rectangle at all.
    EXPECT_FALSE(canvasRect(*ui.world.createObject("loose")));
}

}  // namespace
