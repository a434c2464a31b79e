#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/alpha_group.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/hit_test.hpp"
#include "ui_world.hpp"

using namespace engine;

namespace {

// Two canvases: the overlay is made first but sorts above the main one.
class HitTest : public testing::Test {
protected:
    void SetUp() override {
        ui = std::make_unique<UiWorld>();
        overlay = &ui->make(canvas({box("Toast", {0, 0}, {100, 100}, {image()})}, 5));
        main = &ui->make(canvas({box("Back", {0, 0}, {1024, 576}, {image()}),
                                 box("Front", {50, 50}, {200, 200}, {image()},
                                     {box("Icon", {10, 10}, {50, 50}, {image()}),
                                      box("Label", {0, 0}, {200, 200},
                                          {{{"type", "Text"}, {"raycastTarget", false}}})}),
                                 box("Plain", {50, 50}, {200, 200})}));
    }
    GameObject* find(const char* path) { return main->find(path); }
    std::vector<std::string> namesAt(glm::vec2 screenPoint) {
        std::vector<std::string> names;
        for (const UiHit& hit : hitTestAll(ui->world, screenPoint))
            names.push_back(hit.object->name());
        return names;
    }
    std::unique_ptr<UiWorld> ui;
    GameObject *overlay, *main;
};

TEST_F(HitTest, TopmostComesFirst) {
    EXPECT_EQ(namesAt({70, 70}), (std::vector<std::string>{"Toast", "Icon", "Front", "Back"}));
    EXPECT_EQ(namesAt({150, 150}), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(namesAt({1000, 500}), (std::vector<std::string>{"Back"}));
    EXPECT_EQ(hitTest(ui->world, {2000, 500}), nullptr);

    find("Front")->setAsLastSibling();  // now over Plain, which has no graphic anyway
    find("Back")->setAsLastSibling();   // now covers everything of its canvas
    EXPECT_EQ(namesAt({70, 70}), (std::vector<std::string>{"Toast", "Back", "Icon", "Front"}));
}

TEST_F(HitTest, SkipsWhatThePointerPassesThrough) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> hits;
    };
    for (const Case& c : std::vector<Case>{
             {"not a target",
              [&] { find("Front")->getComponent<Graphic>()->raycastTarget = false; },
              {"Toast", "Icon", "Back"}},
             {"disabled",
              [&] { find("Front")->getComponent<Graphic>()->setEnabled(false); },
              {"Toast", "Icon", "Back"}},
             {"inactive", [&] { find("Front")->setActive(false); }, {"Toast", "Back"}},
             {"group lets through",
              [&] { find("Front")->addComponent<AlphaGroup>()->blocksRaycasts = false; },
              {"Toast", "Back"}},
             {"invisible group still blocks",
              [&] { find("Front")->addComponent<AlphaGroup>()->setAlpha(0); },
              {"Toast", "Icon", "Front", "Back"}},
             {"canvas disabled",
              [&] { overlay->getComponent<Canvas>()->setEnabled(false); },
              {"Icon", "Front", "Back"}},
         }) {
        SetUp();
        c.change();
        EXPECT_EQ(namesAt({70, 70}), c.hits) << c.name;
    }
}

TEST(HitTestScaled, ScreenPointsMapToReferencePixels) {
    UiWorld ui;
    ui.screen().setSize({2048, 1152});
    auto data = canvas({box("Corner", {900, 500}, {124, 76}, {image()})});
    data["components"].push_back({{"type", "CanvasScaler"}, {"referenceResolution", {1024, 576}}});
    ui.make(data);
    auto hits = hitTestAll(ui.world, {1900, 1100});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object->name(), "Corner");
    EXPECT_EQ(hits[0].position, glm::vec2(950, 550));
    EXPECT_EQ(hitTest(ui.world, {1700, 1100}), nullptr);  // 850 reference pixels: left of it
}

}  // namespace
