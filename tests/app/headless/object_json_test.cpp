/*
 * Checks how objects are described by the show, find, dump and screen commands. The scenes nest
 * objects under moved, scaled or inactive parents, so that values in the world and values of the
 * object itself come out different. "show" gives the outcome in the world and on screen, while
 * "dump" gives each object's own settings along with its components' fields.
 */
#include <gtest/gtest.h>

#include "headless_fixture.hpp"

namespace {

using fixture::Json;

class InspectTest : public fixture::HeadlessTest {
protected:
    // Car sits under a parent moved by 10 along x, which sets its world position apart from its
    // local one. The panel is inactive, so everything below it is inactive without being switched
    // off itself.
    InspectTest() {
        useScene(Json::parse(R"([
            {"name": "World", "position": [10, 0, 0], "children": [
                {"name": "Car", "position": [1, 2, 3], "scale": [2, 2, 2],
                 "components": [{"type": "Visual", "visible": false}, {"type": "DerivedProbe"}]}]},
            {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
                {"name": "panel", "rect": {}, "active": false, "components": [{"type": "AlphaGroup", "alpha": 0.5}],
                 "children": [
                    {"name": "title", "rect": {}, "components": [{"type": "Text", "text": "Hello"}]},
                    {"name": "playBtn", "rect": {}, "components": [{"type": "Image", "fillAmount": 0.25},
                                                                {"type": "Button", "interactable": false}]},
                    {"name": "bar", "rect": {}, "components": [{"type": "ProgressBar", "value": 0.75}]}]}]},
            {"name": "Kept", "components": [{"type": "Keeper"}]}
        ])"));
    }
};

TEST_F(InspectTest, ShowPrintsWhatApplies) {
    // A bare name finds Car below World, and "Canvas/title" finds the title although the panel
    // between them is left out and inactive. The output gives the full path either way.
    auto result =
        run("frames 1\nshow Car\nshow Canvas/title\nshow Canvas/playBtn\nshow Canvas/bar\nshow "
            "Canvas/panel\n");
    ASSERT_EQ(result.status, 0) << result.err;
    auto shown = result.ofType("object");
    ASSERT_EQ(shown.size(), 5u);
    // Only the time is dropped; the type stays in the comparison.
    auto without = [](Json j) {
        j.erase("t");
        return j;
    };
    // The position is in world space: 10 from World plus 1 of its own gives 11. "visible" is false
    // because the Visual component is hidden, while the object itself is active.
    EXPECT_EQ(
        without(shown[0]),
        Json::parse(R"({"type": "object", "path": "World/Car", "active": true, "visible": false,
                                                 "position": [11, 2, 3], "rotation": [0, 0, 0], "scale": [2, 2, 2]})"));
    // The box reads left, bottom, right, top. An empty rect comes out 100 by 100 around the centre
    // (512, 288), so 512 - 50 = 462 and 288 + 50 = 338. The title is inactive only through its
    // panel.
    EXPECT_EQ(without(shown[1]),
              Json::parse(R"({"type": "object", "path": "Canvas/panel/title", "active": false,
                                                 "text": "Hello", "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
                                                 "box": [462, 238, 562, 338]})"));
    EXPECT_EQ(shown[2]["interactable"], false);
    EXPECT_EQ(shown[2]["fill"], 0.25);
    // Fields for components the object lacks are left out, not printed as null.
    EXPECT_FALSE(shown[2].contains("text"));
    EXPECT_EQ(shown[3]["value"], 0.75);
    EXPECT_EQ(shown[4]["alpha"], 0.5);
}

// A screen object's box is where a finger lands on it: the same box `screen` gives
// the control, in screen pixels after the canvas's scale, y up.
class ShowBoxTest : public fixture::HeadlessTest {};

TEST_F(ShowBoxTest, IsTheScreenBoxOfTheObject) {
    useScene(Json::parse(R"([
        {"name": "Target", "position": [4, 5, 6]},
        {"name": "Canvas", "rect": {}, "components": [
            {"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1024, 576]}],
         "children": [
            {"name": "okBtn", "rect": {"position": [100, 50], "size": [200, 100]},
             "components": [{"type": "Image"}, {"type": "Button"}],
             "children": [{"name": "label", "components": [{"type": "Text", "text": "OK"}]}]}]}
    ])"));
    // The screen is twice the reference resolution, so the canvas scale is 2. The button's centre
    // is the screen's centre (1024, 576) plus twice (100, 50), which is (1224, 676). Its size
    // doubles to 400 by 200, giving 1024 to 1424 across and 576 to 776 up.
    auto result =
        run("resize 2048 1152\nframes 1\nshow Canvas/okBtn\nshow "
            "Canvas/okBtn/label\nshow Target\nscreen\n");
    ASSERT_EQ(result.status, 0) << result.err;
    auto shown = result.ofType("object");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]["box"], Json::parse("[1024, 576, 1424, 776]"));
    EXPECT_EQ(shown[0]["position"].size(), 3u) << "the fields before the box stay";
    EXPECT_EQ(shown[1]["box"], shown[0]["box"]) << "an object without a rect takes its parent's";
    EXPECT_FALSE(shown[2].contains("box")) << "an object off the canvases has none";
    auto screens = result.ofType("screen");
    ASSERT_EQ(screens.size(), 1u);
    // The button is the only control; its label and the object off the canvas are not listed.
    ASSERT_EQ(screens[0]["controls"].size(), 1u);
    EXPECT_EQ(screens[0]["controls"][0]["box"], shown[0]["box"]);
}

TEST_F(InspectTest, FindListsEveryCarrierLiveOrInactive) {
    // The Button is found although its panel is inactive, and BaseProbe finds Car through
    // DerivedProbe. Receiver is a registered class that no object here carries, so it gives an
    // empty list, whereas an unknown class name is an error.
    auto result = run("frames 1\nfind Button\nfind BaseProbe\nfind Keeper\nfind Receiver\n");
    ASSERT_EQ(result.status, 0) << result.err;
    auto found = result.ofType("found");
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0]["component"], "Button");
    EXPECT_EQ(found[0]["paths"], Json::parse(R"(["Canvas/panel/playBtn"])"));
    EXPECT_EQ(found[1]["paths"], Json::parse(R"(["World/Car"])"));
    EXPECT_EQ(found[2]["paths"], Json::parse(R"(["Kept"])"));
    EXPECT_EQ(found[3]["paths"], Json::array());
}

TEST_F(InspectTest, DumpHasEveryObjectComponentAndField) {
    auto result = run("frames 1\ndump\n");
    ASSERT_EQ(result.status, 0) << result.err;
    auto dumps = result.ofType("dump");
    ASSERT_EQ(dumps.size(), 1u);
    std::map<std::string, Json> byPath;
    for (const auto& o : dumps[0]["objects"]) byPath[o["path"]] = o;
    // World, Car, Canvas, panel, title, playBtn, bar and Kept make eight. The count comes before
    // the lookups because operator[] on the map would add a missing path as null.
    EXPECT_EQ(byPath.size(), 8u);
    ASSERT_TRUE(byPath.count("Kept"));
    // Keeper moved its object out of Main when it awoke.
    EXPECT_EQ(byPath["Kept"]["scene"], "DontDestroyOnLoad");
    EXPECT_EQ(byPath["World/Car"]["scene"], "Main");
    // Here the position is local, [1, 2, 3], where "show" printed the world's [11, 2, 3].
    EXPECT_EQ(byPath["World/Car"]["position"], Json::parse("[1, 2, 3]"));
    EXPECT_FALSE(byPath["World/Car"].contains("rect"));
    // activeSelf is the object's own switch, while active also depends on its parents, so the
    // title has activeSelf true and active false.
    EXPECT_EQ(byPath["Canvas/panel"]["activeSelf"], false);
    EXPECT_EQ(byPath["Canvas/panel/title"]["active"], false);
    EXPECT_EQ(byPath["Canvas/panel/title"]["activeSelf"], true);
    EXPECT_TRUE(byPath["Canvas/panel/title"]["rect"].contains("anchorMin"));

    // Components keep the order of the scene file: Image first, then Button.
    const Json& components = byPath["Canvas/panel/playBtn"]["components"];
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[1]["class"], "Button");
    EXPECT_EQ(components[1]["enabled"], true);
    EXPECT_EQ(components[1]["fields"]["interactable"], false);
    // The scene does not set onClick, yet the dump lists it with its empty default.
    EXPECT_EQ(components[1]["fields"]["onClick"], Json::array());
    EXPECT_EQ(components[0]["fields"]["fillAmount"], 0.25);
    // Every declared field is there.
    for (const auto& c : dumps[0]["objects"][0]["components"]) EXPECT_TRUE(c.contains("fields"));
    EXPECT_EQ(byPath["World/Car"]["components"][0]["fields"]["visible"], false);
}

}  // namespace
