/*
 * Checks which UI objects a screen point reaches, and in what order. Small canvases are built in a
 * UiWorld, points are queried through hitTestAll or hitTest, and the names, positions or objects
 * that come back are compared. The fixture builds two overlapping canvases without a scaler, so
 * its coordinates are plain pixels; the HitTestScaled tests build their own world at scale 2,
 * where screen pixels and reference pixels differ. Changes to objects are queried straight away,
 * with no frame run in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/alpha_group.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/layout.hpp"
#include "ui_world.hpp"

using namespace engine;

namespace {

// Two canvases: the overlay is made first but sorts above the main one.
class HitTest : public testing::Test {
protected:
    void SetUp() override {
        // Replaces the whole world, so calling this again gives a fresh scene. The overlay and
        // main pointers must be set anew right after, since the objects they named belonged to the
        // old world.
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
    // Icon sits at 50 + 10, so it spans 60 to 110 on both axes and holds (70, 70). Label and Plain
    // cover the point too but stay out of the list: Label is no raycast target and Plain has no
    // graphic.
    EXPECT_EQ(namesAt({70, 70}), (std::vector<std::string>{"Toast", "Icon", "Front", "Back"}));
    EXPECT_EQ(namesAt({150, 150}), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(namesAt({1000, 500}), (std::vector<std::string>{"Back"}));
    EXPECT_EQ(hitTest(ui->world, {2000, 500}), nullptr);

    find("Front")->setAsLastSibling();  // now over Plain, which has no graphic anyway
    find("Back")->setAsLastSibling();   // now covers everything of its canvas
    // Sibling order counts only within a canvas: Back now beats Icon and Front, yet Toast stays
    // first because its canvas sorts higher.
    EXPECT_EQ(namesAt({70, 70}), (std::vector<std::string>{"Toast", "Back", "Icon", "Front"}));
}

TEST_F(HitTest, SkipsWhatThePointerPassesThrough) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> hits;
    };
    // Switching off Front's own graphic leaves its child Icon reachable, while deactivating Front
    // or letting its group pass rays through takes Icon away as well. An alpha of 0 does not stop
    // a group from blocking.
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
        // Undoes the previous case's change by rebuilding the scene. The lambdas reach overlay and
        // main through the fixture when they run, so they act on the new objects.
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
    // A hit reports its position in the canvas's reference pixels, not in screen pixels: (1900,
    // 1100) / 2.
    EXPECT_EQ(hits[0].position, glm::vec2(950, 550));
    EXPECT_EQ(hitTest(ui.world, {1700, 1100}), nullptr);  // 850 reference pixels: left of it
}

// What a host is told of an item in a scroll view is its part inside the view's
// window, and a finger at that part's centre reaches it; the centre of its whole
// box may lie outside the window, where the finger reaches something else.
TEST(HitTestScaled, TheVisibleRectIsWhatAFingerReaches) {
    UiWorld ui;
    ui.screen().setSize({2048, 1152});
    const nlohmann::json mask = {{"type", "RectMask"}};
    auto data = canvas({box("Back", {0, 0}, {1024, 576}, {image()}),
                        box("Window", {100, 100}, {200, 100}, {mask},
                            {box("Inside", {0, 0}, {50, 50}, {image()}),
                             box("Across", {150, 0}, {120, 50}, {image()}),
                             box("Out", {250, 0}, {50, 50}, {image()}),
                             box("Pane", {-60, 50}, {100, 100}, {mask},
                                 {box("Deep", {0, 0}, {100, 100}, {image()})})})});
    data["components"].push_back({{"type", "CanvasScaler"}, {"referenceResolution", {1024, 576}}});
    GameObject& root = ui.make(data);
    struct Case {
        const char* path;
        std::optional<UiRect> visible;  // screen pixels
    };
    // At scale 2 the window spans (200, 200) to (600, 400) on the screen. Across would run from x
    // 500 to 740 and is cut at 600. Deep is cut by two masks: its pane spans x 40 to 140 and y 150
    // to 250 in reference pixels, and the window leaves 100 to 140 and 150 to 200 of that.
    for (const Case& c :
         {Case{"Window/Inside", UiRect{{200, 200}, {300, 300}}},
          Case{"Window/Across", UiRect{{500, 200}, {600, 300}}}, Case{"Window/Out", std::nullopt},
          Case{"Window/Pane/Deep", UiRect{{200, 300}, {280, 400}}}}) {
        SCOPED_TRACE(c.path);
        GameObject& item = *root.find(c.path);
        std::optional<UiRect> visible = visibleScreenRect(item);
        EXPECT_EQ(visible, c.visible);
        if (visible) {
            EXPECT_EQ(hitTest(ui.world, visible->center()), &item);
        }
        // Where nothing is cut both centres are the same point, so the check is skipped. It holds
        // for a cut item only if its full centre falls outside the window, as with Across, whose
        // centre is at x 620; a new case that loses less than half its width would still be hit
        // there.
        if (!visible || *visible != *screenRect(item)) {
            EXPECT_NE(hitTest(ui.world, screenRect(item)->center()), &item);
        }
    }
}

}  // namespace
