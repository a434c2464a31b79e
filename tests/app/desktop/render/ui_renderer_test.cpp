#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "app/desktop/render/ui_renderer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/image.hpp"
#include "render_fixture.hpp"
#include "support/temp_folder.hpp"

using nlohmann::json;

namespace {

// Without a camera the frame is cleared to this before the canvases.
const glm::ivec3 kClear = bytes({0.1f, 0.1f, 0.11f});
const engine::UiRect kBox{{64, 36}, {192, 108}};  // the middle of the 256 x 144 window

json image(glm::vec4 color, json more = json::object()) {
    json c = {{"type", "Image"}, {"color", {color.r, color.g, color.b, color.a}}};
    c.update(more);
    return c;
}

json text(std::string words, int fontSize, int alignment = 0) {
    return {{"type", "Text"},
            {"text", std::move(words)},
            {"fontSize", fontSize},
            {"alignment", alignment},
            {"color", {1, 1, 1, 1}}};
}

json boxOf(const engine::UiRect& r, std::vector<json> components, std::vector<json> children = {}) {
    return box("Box", r.min, r.size(), std::move(components), std::move(children));
}

glm::ivec2 at(const engine::UiRect& r, glm::vec2 fraction) {
    return glm::ivec2(r.min + r.size() * fraction);
}

// Where white pixels are: the words drawn over darker colours.
struct Ink {
    engine::UiRect bounds{glm::vec2(1e9f), glm::vec2(-1e9f)};
    int inside = 0, outside = 0;
};

Ink inkOf(const GlWindow& window, const engine::UiRect& box) {
    Ink ink;
    auto pixels = window.pixels();
    for (int y = 0; y < window.size().y; ++y)
        for (int x = 0; x < window.size().x; ++x) {
            const std::uint8_t* c = &pixels[(std::size_t(y) * window.size().x + x) * 3];
            if (std::min({c[0], c[1], c[2]}) < 80) continue;
            glm::vec2 centre(x + 0.5f, y + 0.5f);
            ++(box.contains(centre) ? ink.inside : ink.outside);
            ink.bounds.min = glm::min(ink.bounds.min, glm::vec2(x, y));
            ink.bounds.max = glm::max(ink.bounds.max, glm::vec2(x + 1, y + 1));
        }
    return ink;
}

using UiRendererTest = RenderTest;

TEST_F(UiRendererTest, AnImageIsItsColourFilledFromTheLeft) {
    struct Case {
        const char* what;
        float fill;
        glm::vec2 probe;  // a fraction of the box
        bool coloured;
    };
    const Case cases[] = {
        {"full, left", 1.f, {0.05f, 0.5f}, true},
        {"full, right", 1.f, {0.95f, 0.5f}, true},
        {"half, left", 0.5f, {0.45f, 0.5f}, true},
        {"half, right", 0.5f, {0.55f, 0.5f}, false},
        {"outside, left", 1.f, {-0.05f, 0.5f}, false},
        {"outside, above", 1.f, {0.5f, 1.05f}, false},
    };
    for (const Case& c : cases) {
        UiWorld ui;
        ui.make(canvas({boxOf(kBox, {image({0, 1, 0, 1}, {{"fillAmount", c.fill}})})}));
        draw(ui.world);
        glm::ivec2 p = at(kBox, c.probe);
        EXPECT_TRUE(near(window.pixel(p.x, p.y), c.coloured ? glm::ivec3(0, 255, 0) : kClear))
            << c.what;
    }
}

TEST_F(UiRendererTest, AlphaBlendsOverWhatIsBelow) {
    struct Case {
        const char* what;
        float groupAlpha, imageAlpha;
    };
    const Case cases[] = {
        {"a group at 0.5", 0.5f, 1.f}, {"an image at 0.5", 1.f, 0.5f}, {"both", 0.5f, 0.5f}};
    for (const Case& c : cases) {
        UiWorld ui;
        ui.make(canvas(
            {box("Group", {0, 0}, {256, 144}, {{{"type", "AlphaGroup"}, {"alpha", c.groupAlpha}}},
                 {boxOf(kBox, {image({1, 1, 1, c.imageAlpha})})})}));
        draw(ui.world);
        float a = c.groupAlpha * c.imageAlpha;
        glm::vec3 expected = glm::vec3(a) + (1.f - a) * glm::vec3(kClear) / 255.f;
        glm::ivec2 p = at(kBox, {0.5f, 0.5f});
        EXPECT_TRUE(near(window.pixel(p.x, p.y), bytes(expected))) << c.what;
    }
}

class SpriteTest : public RenderTest {
protected:
    // A PNG of `width` x `height` RGBA pixels, top row first.
    const engine::Sprite* sprite(const std::vector<std::uint8_t>& rgba, int width, int height) {
        auto file = folder.path() / ("sprite" + std::to_string(++count) + ".png");
        EXPECT_TRUE(stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4));
        std::string path = "UI/sprite" + std::to_string(count);
        resources->addSprite({path, glm::vec2(width, height), file});
        return resources->sprite(path);
    }
    support::TempFolder folder;
    std::shared_ptr<engine::Resources> resources = std::make_shared<engine::Resources>();
    int count = 0;
};

TEST_F(SpriteTest, APictureIsDrawnUprightAndTinted) {
    // Red, green / blue, white.
    sprite({255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}, 2, 2);
    struct Case {
        glm::vec2 probe;
        glm::vec3 plain;
    };
    // Near the corners, where filtering meets only the corner's own pixel.
    const Case quarters[] = {{{0.1f, 0.9f}, {1, 0, 0}},
                             {{0.9f, 0.9f}, {0, 1, 0}},
                             {{0.1f, 0.1f}, {0, 0, 1}},
                             {{0.9f, 0.1f}, {1, 1, 1}}};
    for (glm::vec3 tint : {glm::vec3(1, 1, 1), glm::vec3(0.5f, 1, 1)}) {
        UiWorld ui(resources);
        ui.make(canvas({boxOf(kBox, {image(glm::vec4(tint, 1), {{"sprite", "UI/sprite1"}})})}));
        draw(ui.world);
        for (const Case& q : quarters) {
            glm::ivec2 p = at(kBox, q.probe);
            EXPECT_TRUE(near(window.pixel(p.x, p.y), bytes(q.plain * tint)))
                << "at " << q.probe.x << ", " << q.probe.y << " tinted red " << tint.r;
        }
    }
}

// Filtering between an opaque white pixel and a clear red one must not bring
// the red of the clear one in: every pixel across stays grey.
TEST_F(SpriteTest, ClearPixelsLeaveNoFringe) {
    sprite({255, 255, 255, 255, 255, 0, 0, 0}, 2, 1);
    UiWorld ui(resources);
    ui.make(canvas({boxOf(kBox, {image({1, 1, 1, 1}, {{"sprite", "UI/sprite1"}})})}));
    draw(ui.world);
    int y = at(kBox, {0.5f, 0.5f}).y;
    for (int x = int(kBox.min.x); x < int(kBox.max.x); ++x) {
        glm::ivec3 c = window.pixel(x, y);
        ASSERT_LE(c.r - c.g, 3) << "at x " << x << ": " << rgb(c);
    }
    EXPECT_TRUE(near(window.pixel(int(kBox.min.x) + 2, y), {255, 255, 255}));
    EXPECT_TRUE(near(window.pixel(int(kBox.max.x) - 2, y), kClear));
}

TEST_F(UiRendererTest, AWordIsInkInsideItsBoxPlacedByAlignment) {
    const engine::UiRect box{{28, 22}, {228, 122}};
    for (int alignment = 0; alignment < 9; ++alignment) {
        UiWorld ui;
        ui.make(canvas({boxOf(box, {text("Missions", 20, alignment)})}));
        draw(ui.world);
        Ink ink = inkOf(window, box);
        ASSERT_GT(ink.inside, 50) << alignment;
        EXPECT_EQ(ink.outside, 0) << alignment;
        // Columns left, centre, right; rows upper, middle, lower. The line's
        // own leading keeps its ink a few pixels from the box's top and bottom.
        int column = alignment % 3, row = alignment / 3;
        float x = column == 0   ? ink.bounds.min.x - box.min.x
                  : column == 1 ? ink.bounds.center().x - box.center().x
                                : box.max.x - ink.bounds.max.x;
        float y = row == 0   ? box.max.y - ink.bounds.max.y
                  : row == 1 ? ink.bounds.center().y - box.center().y
                             : ink.bounds.min.y - box.min.y;
        EXPECT_LE(std::abs(x), 4.f) << alignment;
        EXPECT_LE(std::abs(y), 8.f) << alignment;
    }
}

TEST_F(UiRendererTest, LongWordsWrapToTheBoxWidth) {
    const engine::UiRect narrow{{68, 4}, {188, 140}};
    const char* texts[] = {"Drive the school bus to its parking zone before the time runs out",
                           "在时间结束之前把校车开到停车区域，然后领取你的金币奖励"};
    for (const char* words : texts) {
        UiWorld ui;
        ui.make(canvas({boxOf(narrow, {text(words, 16, 1)})}));
        draw(ui.world);
        Ink ink = inkOf(window, narrow);
        EXPECT_EQ(ink.outside, 0) << words;
        EXPECT_GT(ink.bounds.size().y, 3 * 16.f) << words;  // four lines or more
        EXPECT_GT(ink.bounds.size().x, 0.8f * narrow.size().x) << words;
    }
}

// A canvas scaled by 2 sets its words twice as large, at the screen's pixels.
TEST_F(UiRendererTest, TextSizeFollowsTheCanvasScale) {
    auto inkSize = [&](float reference, int fontSize) {
        UiWorld ui;
        glm::vec2 screen(reference, reference * 9 / 16);
        json scaled = canvas({box("Label", {0, 0}, screen, {text("Hello", fontSize)})});
        scaled["components"].push_back(
            {{"type", "CanvasScaler"}, {"referenceResolution", {screen.x, screen.y}}});
        ui.make(scaled);
        draw(ui.world);
        return inkOf(window, {{0, 0}, {256, 144}}).bounds.size();
    };
    glm::vec2 twice = inkSize(128, 12), plain = inkSize(256, 24);
    EXPECT_GT(plain.y, 10.f);
    EXPECT_NEAR(twice.x, plain.x, 1.f);
    EXPECT_NEAR(twice.y, plain.y, 1.f);
}

// A panel popping in scales its labels with it; each is set once, not once a frame.
TEST_F(UiRendererTest, AScaledPanelDrawsItsWordsScaledAndSetsThemOnce) {
    const engine::UiRect panel{{28, 22}, {228, 122}};
    UiWorld ui;
    engine::GameObject& root = ui.make(canvas({boxOf(
        panel, {}, {box("Label", {0, 0}, panel.size(), {text("Mission complete", 24, 4)})})}));
    engine::GameObject& form = *root.child(0);
    form.transform().setLocalScale(glm::vec3(0.f));  // its pivot: the bottom left
    desktop::UiRenderer painter(desktop::findFont());
    auto inkAt = [&](float zoom) {
        form.transform().setLocalScale(glm::vec3(zoom, zoom, 1));
        ui.screen().setSize(window.size());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        painter.beginFrame(window.size());
        painter.drawItems(engine::drawList(ui.world));
        return inkOf(window, {{0, 0}, {256, 144}});
    };
    EXPECT_EQ(inkAt(0.f).inside, 0);
    Ink half = inkAt(0.5f);
    for (float zoom : {0.1f, 0.35f, 0.7f, 1.5f, 1.2f, 0.8f, 0.95f}) inkAt(zoom);
    Ink rest = inkAt(1.f);
    EXPECT_EQ(painter.textsSet(), 1u);
    ASSERT_GT(rest.inside, 50);
    EXPECT_NEAR(half.bounds.size().x, rest.bounds.size().x / 2, 2.f);
    EXPECT_NEAR(half.bounds.size().y, rest.bounds.size().y / 2, 2.f);
    // Scaled about the panel's bottom left corner, where the form's pivot is.
    glm::vec2 restCentre = rest.bounds.center() - panel.min;
    EXPECT_NEAR(half.bounds.center().x - panel.min.x, restCentre.x / 2, 2.f);
    EXPECT_NEAR(half.bounds.center().y - panel.min.y, restCentre.y / 2, 2.f);
}

// A text held zoomed is set at that zoom: drawn as the same words set at the zoomed
// size, ink for ink, and not a smaller setting scaled up. A pop that ends there sets
// it once more, as it settles, not once a frame.
TEST_F(UiRendererTest, AZoomedTextAtRestIsSetAtItsZoomedSize) {
    desktop::UiRenderer painter(desktop::findFont());
    auto frame = [&](UiWorld& ui) {
        ui.screen().setSize(window.size());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        painter.beginFrame(window.size());
        painter.drawItems(engine::drawList(ui.world));
        return window.pixels();
    };
    const engine::UiRect label{{0, 0}, {128, 72}};
    UiWorld zoomed, plain;
    engine::GameObject& root = zoomed.make(
        canvas({boxOf(label, {}, {box("Label", {0, 0}, label.size(), {text("Go", 18, 4)})})}));
    engine::GameObject& form = *root.child(0);
    plain.make(canvas({boxOf(label.scaled(2.f), {text("Go", 36, 4)})}));
    for (float zoom : {0.1f, 0.6f, 1.2f, 2.2f, 2.1f, 2.f, 2.f, 2.f}) {
        form.transform().setLocalScale(glm::vec3(zoom, zoom, 1));
        frame(zoomed);
    }
    EXPECT_EQ(painter.textsSet(), 2u) << "at the size at rest, then at 2 as it settled";
    const auto drawn = frame(zoomed);
    const auto expected = frame(plain);
    EXPECT_EQ(painter.textsSet(), 2u) << "the words at 36 px are the same setting";
    int inked = 0, off = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        inked += expected[i] > 80;
        off += std::abs(int(drawn[i]) - int(expected[i])) > 24;
    }
    ASSERT_GT(inked, 100);
    EXPECT_LT(off, inked / 20) << off << " of " << inked << " inked bytes differ";
}

// A screen of an item over the whole screen with two on it, and above them a mover whose
// scale is set each frame; drawn over a black frame.
class LayeredScreen {
public:
    LayeredScreen(const GlWindow& window, glm::vec4 under)
        : window_(window), painter_(desktop::findFont()) {
        root_ = &ui_.make(canvas({box("Under", {0, 0}, {256, 144}, {image(under)},
                                      {boxOf({{10, 10}, {40, 40}}, {image({1, 1, 0, 1})}),
                                       boxOf({{200, 10}, {240, 40}}, {image({0, 1, 1, 1})})}),
                                  boxOf({{100, 50}, {160, 94}}, {image({1, 0, 0, 1})})}));
    }
    engine::GameObject& under() { return *root_->child(0); }
    void frame(float moved) {
        root_->child(1)->transform().setLocalScale(glm::vec3(moved, moved, 1));
        ui_.screen().setSize(window_.size());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        painter_.beginFrame(window_.size());
        painter_.drawItems(engine::drawList(ui_.world));
    }
    std::size_t layersMade() const { return painter_.layersMade(); }

private:
    const GlWindow& window_;
    UiWorld ui_;
    engine::GameObject* root_ = nullptr;
    desktop::UiRenderer painter_;
};

TEST_F(UiRendererTest, AScreenThatStaysIsCopiedUntilItChanges) {
    LayeredScreen s(window, {0, 0, 1, 1});
    for (float scale : {1.f, 0.9f, 0.8f, 0.7f, 0.6f}) s.frame(scale);
    EXPECT_EQ(s.layersMade(), 1u);  // once the screen under the mover had stayed for a frame
    EXPECT_TRUE(near(window.pixel(110, 60), {255, 0, 0}));  // the mover, drawn over the copy
    EXPECT_TRUE(near(window.pixel(155, 90), {0, 0, 255}));  // where it was, the copy
    EXPECT_TRUE(near(window.pixel(20, 20), {255, 255, 0}));

    s.under().getComponent<engine::Image>()->color = {0, 1, 0, 1};
    s.frame(0.5f);
    EXPECT_TRUE(near(window.pixel(155, 90), {0, 255, 0}));  // a change under it is drawn at once
    EXPECT_TRUE(near(window.pixel(105, 55), {255, 0, 0}));
}

TEST_F(UiRendererTest, WhatShowsThroughTheScreensBottomIsDrawnEachFrame) {
    // Over the whole screen but half clear: what lies under it, the frame's clear colour
    // here, is part of the picture, so nothing is copied.
    LayeredScreen s(window, {1, 1, 1, 0.5f});
    for (float scale : {1.f, 0.9f, 0.8f}) s.frame(scale);
    EXPECT_EQ(s.layersMade(), 0u);
    EXPECT_TRUE(near(window.pixel(155, 90), {128, 128, 128}));
}

TEST_F(UiRendererTest, TheWorldIsDrawnOnlyWhereTheScreenShowsIt) {
    // Over the whole screen, opaque: the world under it is not drawn, and the screen is all
    // that shows. Half clear: the world's clear shows through, not what the frame held before.
    struct Case {
        const char* what;
        float alpha;
        glm::ivec3 shown;
    };
    const glm::ivec3 blue{0, 0, 255};
    const Case cases[] = {{"opaque", 1.f, blue}, {"half clear", 0.5f, (kClear + blue) / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiWorld ui;
        ui.make(canvas({box("Screen", {0, 0}, {256, 144}, {image({0, 0, 1, c.alpha})})}));
        glClearColor(1, 0, 1, 1);  // what the frame held before
        glClear(GL_COLOR_BUFFER_BIT);
        draw(ui.world);
        for (glm::ivec2 p : {glm::ivec2(2, 2), centre(), glm::ivec2(253, 141)})
            EXPECT_TRUE(near(window.pixel(p.x, p.y), c.shown));
    }
}

TEST_F(UiRendererTest, ThePainterDrawsOverTheFrame) {
    UiWorld ui;
    ui.make(canvas({boxOf(kBox, {image({0, 1, 0, 1})})}));
    draw(ui.world);
    desktop::Painter& painter = renderer->overlay();
    EXPECT_EQ(painter.screenSize(), glm::vec2(window.size()));
    const engine::UiRect strip{{0, 0}, {256, 20}}, label{{70, 60}, {186, 90}};
    painter.fillRect(strip, {1, 0, 0, 0.5f});
    painter.fillRect(label, {0, 0, 0, 1});
    painter.drawText("Skip", label, 18, {1, 1, 1, 1}, engine::TextAlignment::MiddleCenter);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    EXPECT_TRUE(near(window.pixel(10, 10),
                     bytes(glm::vec3(0.5f, 0, 0) + 0.5f * glm::vec3(kClear) / 255.f)));
    EXPECT_TRUE(near(window.pixel(66, 62), {0, 255, 0}));  // the canvas beside the label
    Ink ink = inkOf(window, label);
    EXPECT_GT(ink.inside, 20);
    EXPECT_TRUE(label.contains(ink.bounds.center()));
}

TEST(PlaceText, SitsInTheBoxByAlignmentOnWholePixels) {
    const engine::UiRect box{{10, 20}, {110, 70}};  // 100 x 50
    const glm::vec2 size{40, 21};
    struct Case {
        engine::TextAlignment alignment;
        glm::vec2 min;
    };
    using A = engine::TextAlignment;
    const Case cases[] = {{A::UpperLeft, {10, 49}},    {A::UpperCenter, {40, 49}},
                          {A::UpperRight, {70, 49}},   {A::MiddleLeft, {10, 35}},
                          {A::MiddleCenter, {40, 35}}, {A::LowerRight, {70, 20}}};
    for (const Case& c : cases) {
        engine::UiRect placed = desktop::placeText(box, size, c.alignment);
        EXPECT_EQ(placed.min, c.min) << static_cast<int>(c.alignment);
        EXPECT_EQ(placed.size(), size);
    }
}

}  // namespace
