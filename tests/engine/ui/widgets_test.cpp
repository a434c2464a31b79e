/*
 * Checks that UI widgets keep their values in range whichever way these arrive: through a setter,
 * from loaded JSON, or from JSON laid over a template. It also covers sizing an image to its
 * sprite and fading different components through their common interface. Most tests build a small
 * world, change a component and read the result back from the component itself, from its
 * serialized fields or from its canvas rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/alpha_group.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/progress_bar.hpp"
#include "engine/ui/text.hpp"
#include "ui_world.hpp"

using namespace engine;

namespace {

// Reads a field the way it is serialized, through the class description rather than a getter. The
// field must exist, because the lookup's result is used unchecked.
nlohmann::json dumped(const Component& c, const char* field) {
    return c.classInfo().field(field)->write(c);
}

TEST(Image, FillAmountStaysInUnitRangeWhenSetAndLoaded) {
    UiWorld ui;
    // Each pair is the amount given and the amount that must be kept: -0.5 rises to 0, 1.5 drops
    // to 1, and NaN, which no ordinary comparison would catch, becomes 0.
    for (auto [given, kept] : {std::pair{-0.5f, 0.f},
                               {0.25f, 0.25f},
                               {1.5f, 1.f},
                               {std::numeric_limits<float>::quiet_NaN(), 0.f}}) {
        auto* image = ui.world.createObject("image")->addComponent<Image>();
        image->setFillAmount(given);
        EXPECT_EQ(image->fillAmount(), kept) << given;

        auto& loaded = ui.make({{"components", {{{"type", "Image"}, {"fillAmount", given}}}}});
        if (!std::isnan(given)) {  // JSON has no NaN
            EXPECT_EQ(loaded.getComponent<Image>()->fillAmount(), kept) << given;
            EXPECT_EQ(dumped(*loaded.getComponent<Image>(), "fillAmount"), kept);
        }
    }
    // Pulling a value into range is silent, both in the setter and on loading.
    EXPECT_TRUE(ui.log.lines().empty());
}

TEST(ProgressBar, ValueStaysInRangeWhenSetAndLoaded) {
    UiWorld ui;
    // The value 35 lies above the maximum of 20, so loading must bring it down to 20. The fill is
    // named by a string that refers to the child object.
    auto& object =
        ui.make({{"name", "Bar"},
                 {"components",
                  {{{"type", "ProgressBar"},
                    {"value", 35},
                    {"minValue", 10},
                    {"maxValue", 20},
                    {"fill", "Fill"}}}},
                 {"children", {{{"name", "Fill"}, {"components", {{{"type", "Image"}}}}}}}});
    auto* bar = object.getComponent<ProgressBar>();
    Image* fill = object.find("Fill")->getComponent<Image>();
    // The message is only evaluated when the check fails, so front() is never called on an empty
    // list.
    ASSERT_TRUE(ui.log.lines().empty()) << ui.log.lines().front();
    EXPECT_EQ(bar->value(), 20.f);
    EXPECT_EQ(fill->fillAmount(), 1.f);  // the fill caught up once its reference was resolved

    struct Step {
        std::function<void()> act;
        float value, normalized;
    };
    // The steps share one bar and each starts from the state the last one left, so their order
    // matters. In the range 10 to 20, 12.5 gives (12.5 - 10) / 10 = 0.25. Lowering the maximum to
    // 16 pulls the value from 20 to 16, and raising the minimum to 18, past that maximum, gives 18
    // and a normalized 0.
    for (const Step& s :
         {Step{[&] { bar->setValue(5); }, 10, 0}, Step{[&] { bar->setValue(12.5f); }, 12.5f, 0.25f},
          Step{[&] { bar->setNormalizedValue(0.5f); }, 15, 0.5f},
          Step{[&] { bar->setNormalizedValue(3); }, 20, 1},
          Step{[&] { bar->setMaxValue(16); }, 16, 1}, Step{[&] { bar->setMinValue(18); }, 18, 0}}) {
        s.act();
        EXPECT_FLOAT_EQ(bar->value(), s.value);
        EXPECT_FLOAT_EQ(bar->normalizedValue(), s.normalized);
        EXPECT_FLOAT_EQ(fill->fillAmount(), s.normalized);
    }
}

TEST(ProgressBar, AnOverriddenRangeClampsTheTemplatesValue) {
    auto resources = std::make_shared<Resources>();
    resources->addTemplate(
        "UI/Bar", {{"name", "Bar"},
                   {"components", {{{"type", "ProgressBar"}, {"maxValue", 100}, {"value", 50}}}}});
    UiWorld ui(resources);
    // Only the maximum is overridden here, so the template's 50 has to be clamped to the new 20.
    auto& narrow = ui.make(
        {{"template", "UI/Bar"}, {"components", {{{"type", "ProgressBar"}, {"maxValue", 20}}}}});
    // 150 is above the template's maximum of 100 but within the overriding 200. It survives only
    // if clamping uses the final range, and 150 / 200 gives the 0.75 below.
    auto& wide =
        ui.make({{"template", "UI/Bar"},
                 {"components", {{{"type", "ProgressBar"}, {"maxValue", 200}, {"value", 150}}}}});
    EXPECT_EQ(narrow.getComponent<ProgressBar>()->value(), 20.f);
    EXPECT_EQ(wide.getComponent<ProgressBar>()->value(), 150.f);
    EXPECT_EQ(dumped(*wide.getComponent<ProgressBar>(), "normalizedValue"), 0.75f);
}

TEST(Image, NativeSizeIsTheSpritesPixels) {
    auto resources = std::make_shared<Resources>();
    resources->addSprite({"UI/coin", {64, 32}});
    UiWorld ui(resources);
    GameObject& root =
        ui.make(canvas({{{"name", "Coin"},
                         {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                         {"components", {{{"type", "Image"}, {"sprite", "UI/coin"}}}}}}));
    GameObject& coin = *root.find("Coin");
    // Anchors at opposite corners with a size of zero make the image fill its parent, here the
    // whole canvas.
    EXPECT_EQ(canvasRect(coin)->size(), glm::vec2(1024, 576));

    EXPECT_TRUE(coin.sendMessage("SetNativeSize"));
    EXPECT_EQ(canvasRect(coin)->size(), glm::vec2(64, 32));
    // With the anchors still apart the parent's size would be added to the sprite's, so they have
    // to meet in one point.
    EXPECT_EQ(coin.rect()->anchorMax, coin.rect()->anchorMin);

    auto* bare = ui.world.createObject("bare")->addComponent<Image>();
    bare->setNativeSize();  // no sprite: nothing to size to
    // The call must not give the object a rect either.
    EXPECT_FALSE(bare->gameObject().rect());
}

TEST(Fadeable, ImageTextAndGroupFadeThroughTheirAlpha) {
    UiWorld ui;
    GameObject* o = ui.world.createObject("o");
    auto* image = o->addComponent<Image>();
    auto* text = o->addComponent<Text>();
    auto* group = o->addComponent<AlphaGroup>();
    image->color = {0.2f, 0.4f, 0.6f, 1.f};
    // Going through the base pointer checks that each component clamps on its own: 1.5 reads back
    // as 1.
    for (Fadeable* f : std::initializer_list<Fadeable*>{image, text, group}) {
        f->setAlpha(0.25f);
        EXPECT_EQ(f->alpha(), 0.25f);
        f->setAlpha(1.5f);
        EXPECT_EQ(f->alpha(), 1.f);
    }
    EXPECT_EQ(image->color, glm::vec4(0.2f, 0.4f, 0.6f, 1.f));  // fading leaves the colour alone
}

}  // namespace
