/*
 * Checks how TreeBuilder turns JSON scenes and templates into live objects, and how
 * validateContent lists the problems in them without stopping at the first. The Panel component's
 * described fields are filled from JSON, including handles given as object paths. Paths are
 * resolved once the tree is whole, but before awake() runs. Where a template is used, component
 * entries change the template's components or add new ones. Messages carry the chain of scenes and
 * templates and the place in the tree, and their order is fixed, so tests can compare whole lists.
 */
#include <gtest/gtest.h>

#include "engine/content/tree_builder.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/resources/resources.hpp"
#include "support/test_world.hpp"

using namespace engine;
using nlohmann::json;

namespace {

class Panel : public Component {
public:
    static void describe(ClassBuilder<Panel>& c) {
        // The name is the JSON key; the same entry reads a field and can write it back.
        c.field("title", &Panel::title)
            .field("count", &Panel::count)
            .field("speed", &Panel::speed)
            .field("visible", &Panel::visible)
            .field("offset", &Panel::offset)
            .field("playBtn", &Panel::playBtn)
            .field("levelButtons", &Panel::levelButtons)
            .field("peer", &Panel::peer);
    }
    // Runs within instantiate(), so it records whether the handle was already resolved by then.
    void awake() override { awoke = playBtn.alive(); }
    std::string title;
    int count = 0;
    float speed = 0;
    bool visible = false;
    glm::vec3 offset{0};
    Handle<GameObject> playBtn;
    std::vector<Handle<GameObject>> levelButtons;
    Handle<Panel> peer;
    bool awoke = false;
};

std::shared_ptr<Resources> content() {
    registerComponents<Panel>();
    auto r = std::make_shared<Resources>();
    r->addTemplate("UI/Button", json::parse(R"({"name": "Button", "rect": {"size": [80, 30]},
        "components": [{"type": "Panel", "title": "button", "count": 1}]})"));
    // Paths in a template start below its root: levels/levelButtons[0] is the child levels and, in
    // it, the object with that whole name, brackets included.
    r->addTemplate("UI/Menu", json::parse(R"({
        "name": "Menu", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
        "components": [{"type": "Panel", "title": "menu", "count": 3, "speed": 1.5, "visible": true,
                        "offset": [1, 2, 3], "playBtn": "playBtn",
                        "levelButtons": ["levels/levelButtons[0]", "levels/levelButtons[1]"],
                        "peer": "levels"}],
        "children": [
            {"template": "UI/Button", "name": "playBtn", "position": [0, -40, 0],
             "components": [{"type": "Panel", "title": "play"}]},
            {"name": "levels", "components": [{"type": "Panel"}], "children": [
                {"name": "levelButtons[0]", "template": "UI/Button"},
                {"name": "levelButtons[1]", "template": "UI/Button", "active": false}]}]})"));
    return r;
}

TEST(TreeBuilder, InstantiatesTemplatesWithFieldsReferencesAndOverrides) {
    support::TestWorld world(WorldOptions{.resources = content()});
    GameObject* menu = world.instantiate("UI/Menu");
    ASSERT_NE(menu, nullptr);
    auto* panel = menu->getComponent<Panel>();
    EXPECT_TRUE(panel->awoke) << "references are resolved before the creation hooks run";
    EXPECT_EQ(panel->title, "menu");
    EXPECT_EQ(panel->count, 3);
    EXPECT_FLOAT_EQ(panel->speed, 1.5f);
    EXPECT_TRUE(panel->visible);
    EXPECT_EQ(panel->offset, glm::vec3(1, 2, 3));
    ASSERT_EQ(panel->levelButtons.size(), 2u);
    EXPECT_EQ(panel->levelButtons[1].get(), menu->find("levels/levelButtons[1]"));
    EXPECT_FALSE(panel->levelButtons[1]->activeSelf());
    // The path names an object; the handle takes the Panel on it.
    EXPECT_EQ(panel->peer.get(), menu->find("levels")->getComponent<Panel>());

    GameObject* play = panel->playBtn.get();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->name(), "playBtn");
    EXPECT_EQ(play->transform().localPosition(), glm::vec3(0, -40, 0));
    ASSERT_NE(play->rect(), nullptr);
    EXPECT_EQ(play->rect()->sizeDelta, glm::vec2(80, 30));
    // The override changed the template's component instead of adding one.
    EXPECT_EQ(play->getComponents<Panel>().size(), 1u);
    EXPECT_EQ(play->getComponent<Panel>()->title, "play");
    // The override names only title, so count keeps the template's 1 and does not fall back to the
    // field's 0.
    EXPECT_EQ(play->getComponent<Panel>()->count, 1);

    // The declared fields also write the values back, for dump.
    const ClassInfo& info = panel->classInfo();
    // Read as playBtn but written with the root's name in front, since the written path starts at
    // the root of the tree.
    EXPECT_EQ(info.field("playBtn")->write(*panel), "Menu/playBtn");
    EXPECT_EQ(info.field("offset")->write(*panel), json::parse("[1.0, 2.0, 3.0]"));
}

TEST(TreeBuilder, ReportsEveryProblemWithItsPlace) {
    // The templates from content() are checked along with UI/Broken and have no problem, so the
    // list below is UI/Broken's alone.
    auto r = content();
    // 5000000000 does not fit a 32-bit int, nor 1e300 a float. The object "plain" exists but
    // carries no Panel, which gives another message than a missing object.
    r->addTemplate("UI/Broken", json::parse(R"({"name": "Broken", "colour": 1,
        "components": [{"type": "Panel", "count": "three", "speed": true, "nothing": 1, "playBtn": "missing",
                        "peer": "plain"},
                       {"type": "Unheard"}, {"count": 1}, {"type": "Panel", "count": 5000000000,
                        "offset": [0, 1e300, 0], "speed": -1e300}],
        "children": [{"template": "UI/Nowhere"}, 5, {"name": "plain"}]})"));
    support::TestWorld world(WorldOptions{.resources = r});
    auto errors = validateContent(world);
    // Keys are read in name order.
    std::vector<std::string> expected = {
        "UI/Broken: Broken: no template \"UI/Nowhere\"",
        "UI/Broken: Broken: an object must be a JSON object",
        "UI/Broken: Broken: unknown key \"colour\"",
        "UI/Broken: Broken.Panel.count: expected a whole number",
        "UI/Broken: Broken.Panel.nothing: unknown field",
        "UI/Broken: Broken.Panel.speed: expected a number",
        "UI/Broken: Broken: unknown component \"Unheard\"",
        "UI/Broken: Broken: a component needs a \"type\"",
        "UI/Broken: Broken.Panel.count: out of range",
        "UI/Broken: Broken.Panel.offset: out of range",
        "UI/Broken: Broken.Panel.speed: out of range",
        "UI/Broken: Broken.Panel.peer: object \"plain\" has no Panel",
        "UI/Broken: Broken.Panel.playBtn: no object \"missing\"",
    };
    EXPECT_EQ(errors, expected);
}

TEST(TreeBuilder, EachEntryOverridesOneComponentOfItsClassOrAddsOne) {
    auto r = content();
    r->addTemplate("UI/Pair",
                   json::parse(R"({"name": "Pair", "children": [{"name": "a"}, {"name": "b"}],
        "components": [{"type": "Panel", "title": "first", "levelButtons": ["a"]},
                       {"type": "Panel", "title": "second", "levelButtons": ["a", "b"]}]})"));
    // Entries of one class are matched in order: the first changes Pair's first Panel, the empty
    // second leaves the next one as it is, and the third finds none left and is added.
    r->addTemplate("UI/Trio", json::parse(R"({"template": "UI/Pair", "components": [
        {"type": "Panel", "title": "changed"}, {"type": "Panel"}, {"type": "Panel", "title": "third"}]})"));
    support::TestWorld world(WorldOptions{.resources = r});
    EXPECT_TRUE(validateContent(world).empty());

    GameObject* pair = world.instantiate("UI/Pair");
    auto panels = pair->getComponents<Panel>();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->title, "first");
    ASSERT_EQ(panels[1]->levelButtons.size(), 2u);
    EXPECT_EQ(panels[1]->levelButtons[1].get(), pair->find("b"));

    std::vector<std::string> titles;
    for (auto* p : world.instantiate("UI/Trio")->getComponents<Panel>()) titles.push_back(p->title);
    EXPECT_EQ(titles, (std::vector<std::string>{"changed", "second", "third"}));
}

TEST(TreeBuilder, SceneReferencesStartAtARoot) {
    registerComponents<Panel>();
    auto r = std::make_shared<Resources>();
    r->setBuildList({"Main"});
    // A's path leads into B, which stands later in the list, so it can be resolved only when both
    // exist. In a scene a path begins with a root's name, here B, while in a template the root's
    // name is left out.
    r->addScene("Main", json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Panel", "playBtn": "B/inner"}]},
        {"name": "B", "children": [{"name": "inner"}]}]})"));
    support::TestWorld world(WorldOptions{.resources = r});
    EXPECT_TRUE(validateContent(world).empty());
    // No call loads Main by name: being in the build list, it is in the world after the first
    // tick.
    world.tick(1.0 / 60);
    auto* panel = world.findRoot("A")->getComponent<Panel>();
    EXPECT_EQ(panel->playBtn.get(), world.find("B/inner"));
}

// A reference is resolved once the whole tree exists, but its message names the place
// where it was read: inside a template, under a renamed template root, deep in a tree.
TEST(TreeBuilder, UnresolvedReferencesNameThePlaceTheyWereReadAt) {
    registerComponents<Panel>();
    auto r = std::make_shared<Resources>();
    r->setBuildList({"Main"});
    r->addTemplate("UI/Widget", json::parse(R"({"name": "Widget", "children": [
        {"name": "a rather long child name", "components": [{"type": "Panel", "playBtn": "gone"}]}]})"));
    r->addScene("Main", json::parse(R"({"objects": [
        {"name": "Holder", "template": "UI/Widget",
         "components": [{"type": "Panel", "peer": "Holder/a rather long child name",
                         "levelButtons": ["Holder", "nowhere"]}]},
        {"name": "Top", "children": [{"name": "Middle", "children": [
            {"name": "Bottom", "components": [{"type": "Panel", "playBtn": "Top/Middle/None"}]}]}]}]})"));
    support::TestWorld world(WorldOptions{.resources = r});
    // The fault inside UI/Widget comes up twice: in the scene, behind the template's path and with
    // the root called Widget although the scene calls it Holder, and once more where the template
    // is checked by itself, after the scenes. The paths to Holder and to its long-named child do
    // resolve, so of the list in levelButtons only nowhere is reported.
    const std::vector<std::string> expected = {
        "scenes/Main: UI/Widget: Widget/a rather long child name.Panel.playBtn: no object \"gone\"",
        "scenes/Main: Holder.Panel.levelButtons: no object \"nowhere\"",
        "scenes/Main: Top/Middle/Bottom.Panel.playBtn: no object \"Top/Middle/None\"",
        "UI/Widget: Widget/a rather long child name.Panel.playBtn: no object \"gone\"",
    };
    EXPECT_EQ(validateContent(world), expected);
}

TEST(TreeBuilder, NestedTemplatesNameTheirChainAndCyclesAreStopped) {
    auto r = std::make_shared<Resources>();
    // Refers to itself, so building it would not end without a limit on nesting.
    r->addTemplate("Loop", json::parse(R"({"template": "Loop"})"));
    r->addTemplate("Outer", json::parse(R"({"template": "Inner"})"));
    r->addTemplate("Inner", json::parse(R"({"name": "I", "tag": 3})"));
    support::TestWorld world(WorldOptions{.resources = r});
    auto errors = validateContent(world);
    // Reported in name order, not in the order of adding. Inner's fault comes again for Outer,
    // with both names in front.
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "Inner: I.tag: must be a text");
    EXPECT_TRUE(errors[1].starts_with("Loop: Loop: Loop: ")) << errors[1];
    EXPECT_NE(errors[1].find("nest too deeply"), std::string::npos);
    EXPECT_EQ(errors[2], "Outer: Inner: I.tag: must be a text");
}

// What the content check finds, built the long way: every use of every template whole.
std::vector<std::string> everyUseBuiltWhole(support::WorldView world) {
    // Scenes go first, then templates, as in the result this is compared with; the lists are equal
    // only if their order is too.
    std::vector<std::string> errors;
    const Resources& resources = world.resources();
    for (const auto& name : resources.sceneNames()) {
        TreeBuilder builder(world, "scenes/" + name);
        builder.buildScene(resources.scene(name)->root());
        errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
    }
    for (const auto& path : resources.templatePaths()) {
        TreeBuilder builder(world, path);
        builder.build(resources.templateData(path)->root());
        errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
    }
    return errors;
}

// Counts the components made, to see how often a template's objects are built.
class Made : public Component {
public:
    static void describe(ClassBuilder<Made>&) {}
    Made() { ++count; }
    // Shared by all instances and only ever counted up by them, so a test sets it to 0 before it
    // measures.
    static inline int count = 0;
};

TEST(TreeBuilder, EachTemplateIsBuiltOnceAndTheCheckFindsWhatBuildingEveryUseFinds) {
    registerComponents<Panel, Made>();
    auto r = std::make_shared<Resources>();
    r->setBuildList({"First", "Second"});
    // A template with a problem of its own, a deeper object and one of a counted class.
    r->addTemplate("Kit/Part", json::parse(R"({"name": "Part", "components": [{"type": "Panel"}],
        "children": [{"name": "inner", "components": [{"type": "Panel", "count": "x"}],
                      "children": [{"name": "made", "components": [{"type": "Made"}]}]}]})"));
    // One built on it, which overrides its root, adds a child and refers into both.
    r->addTemplate("Kit/Whole", json::parse(R"({"template": "Kit/Part", "name": "Whole",
        "components": [{"type": "Panel", "speed": "fast", "peer": "inner", "playBtn": "extra"}],
        "children": [{"name": "extra"}, {"name": "inner"}]})"));
    // A chain just short of the nesting limit: too deep only where it is met deeper.
    for (int i = 0; i < 16; ++i)
        r->addTemplate("Chain/" + std::to_string(i),
                       i == 15 ? json::parse(R"({"name": "end"})")
                               : json{{"template", "Chain/" + std::to_string(i + 1)}});
    r->addTemplate("Kit/Deep", json::parse(R"({"children": [{"template": "Chain/0"}]})"));
    // a/missing does not exist and a/extra has no Panel, so both are reported. a/inner/made
    // reaches an object from Kit/Part, a template within the template used here.
    r->addScene("First", json::parse(R"({"objects": [
        {"name": "a", "template": "Kit/Whole", "components": [{"type": "Panel",
         "levelButtons": ["a/inner", "a/extra", "a/inner/made", "a/missing"], "peer": "a/extra"}]},
        {"name": "b", "template": "Kit/Whole", "children": [{"template": "Kit/Deep"}]},
        {"name": "c", "template": "Chain/0"},
        {"name": "d", "components": [{"type": "Panel", "peer": "b/inner", "playBtn": "c"}]}]})"));
    r->addScene("Second", json::parse(R"({"objects": [{"template": "Kit/Part"},
        {"name": "x", "children": [{"template": "Kit/Deep"}]}]})"));
    support::TestWorld world(WorldOptions{.resources = r});

    const auto whole = everyUseBuiltWhole(world);
    // What the long way built must not enter the figure, so the count starts here.
    Made::count = 0;
    const auto checked = validateContent(world);
    // Text, number and order all have to agree: building a template only once must not change what
    // is reported for its uses.
    EXPECT_EQ(checked, whole);
    // Two empty lists would agree as well, so the content has to yield plenty of problems.
    EXPECT_GT(checked.size(), 10u) << ::testing::PrintToString(checked);
    EXPECT_EQ(Made::count, 1) << "the counted object is built with its template, once";
}

}  // namespace
