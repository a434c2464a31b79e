#include <gtest/gtest.h>

#include "engine/ui/alpha_group.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "ui_world.hpp"

using namespace engine;

namespace {

TEST(DrawList, CanvasesAndTreesBackToFrontWithGroupAlpha) {
    auto resources = std::make_shared<Resources>();
    resources->addSprite({"UI/wide", {200, 100}});
    UiWorld ui(resources);
    ui.screen().setSize({2048, 1152});
    auto hud = canvas(
        {box("Panel", {0, 0}, {400, 300},
             {{{"type", "AlphaGroup"}, {"alpha", 0.5}},
              {{"type", "Image"}, {"color", {1, 0, 0, 0.8}}}},
             {box("Gauge", {10, 10}, {100, 100}, {{{"type", "Image"}, {"fillAmount", 0.25}}}),
              box("Title", {0, 200}, {400, 100}, {{{"type", "Text"}, {"text", "Missions"}}}),
              box("Hidden", {0, 0}, {10, 10}, {{{"type", "Image"}, {"color", {1, 1, 1, 0}}}}),
              box("Empty", {0, 0}, {10, 10}, {{{"type", "Image"}, {"fillAmount", 0}}})}),
         box("Logo", {500, 0}, {100, 100},
             {{{"type", "Image"}, {"sprite", "UI/wide"}, {"preserveAspect", true}}})},
        1);
    hud["components"].push_back({{"type", "CanvasScaler"}, {"referenceResolution", {1024, 576}}});
    ui.make(hud);
    ui.make(canvas({box("Backdrop", {0, 0}, {1024, 576}, {{{"type", "Image"}}})}, 0));
    ui.make(canvas({box("Off", {0, 0}, {10, 10}, {{{"type", "Image"}}})}))
        .find("Off")
        ->setActive(false);

    auto items = drawList(ui.world);
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.graphic->gameObject().name());
    ASSERT_EQ(names, (std::vector<std::string>{"Backdrop", "Panel", "Gauge", "Title", "Logo"}));

    EXPECT_EQ(items[0].rect,
              (UiRect{{0, 0}, {1024, 576}}));  // no scaler: a reference pixel is a pixel
    EXPECT_EQ(items[1].rect, (UiRect{{0, 0}, {800, 600}}));  // the HUD's scale is 2
    EXPECT_FLOAT_EQ(items[1].color.a, 0.4f);
    EXPECT_EQ(glm::vec3(items[1].color), glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(items[2].fill, 0.25f);
    EXPECT_FLOAT_EQ(items[2].color.a, 0.5f);
    EXPECT_NE(dynamic_cast<const Text*>(items[3].graphic), nullptr);
    EXPECT_EQ(items[4].rect,
              (UiRect{{1000, 0}, {1200, 100}}));  // 2:1 inside a square, about its corner pivot
}

// A text grows and shrinks with its object and those above it, as a button
// popping in from nothing brings its caption with it.
TEST(DrawList, ATextsSizeFollowsTheScalesAboveIt) {
    UiWorld ui(std::make_shared<Resources>());
    ui.screen().setSize({1024, 576});
    GameObject& root = ui.make(
        canvas({box("Button", {0, 0}, {200, 60}, {{{"type", "Image"}}},
                    {box("Caption", {0, 0}, {200, 60}, {{{"type", "Text"}, {"text", "X"}}})})}));
    GameObject* button = root.find("Button");
    ASSERT_NE(button, nullptr);
    for (float scale : {0.f, 0.5f, 1.f}) {
        button->transform().setLocalScale(glm::vec3(scale));
        auto items = drawList(ui.world);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_FLOAT_EQ(items[1].scale, scale) << "the caption at scale " << scale;
    }
}

}  // namespace

// A rect mask cuts what is below it to its box, at the screen's scale: a part
// wholly outside is not drawn, one across its edge carries the box to cut at.
TEST(DrawList, ARectMaskCutsWhatIsBelowIt) {
    UiWorld ui;
    ui.screen().setSize({2048, 1152});
    auto root = canvas({box("Window", {0, 0}, {100, 100}, {{{"type", "RectMask"}}},
                            {box("Across", {50, 50}, {100, 100}, {{{"type", "Image"}}}),
                             box("Out", {150, 0}, {10, 10}, {{{"type", "Image"}}})})});
    root["components"].push_back({{"type", "CanvasScaler"}, {"referenceResolution", {1024, 576}}});
    ui.make(root);
    ui.make(canvas({box("Free", {150, 0}, {10, 10}, {{{"type", "Image"}}})}));

    auto items = drawList(ui.world);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic->gameObject().name(), "Across");
    EXPECT_EQ(items[0].clip, (UiRect{{0, 0}, {200, 200}}));
    EXPECT_EQ(items[1].graphic->gameObject().name(), "Free");
    EXPECT_FALSE(items[1].clip);
}
