/*
 * Checks how the show command turns a selector into one scene object. The constructor installs a
 * single scene for both tests, built with duplicate names, an inactive branch and a shared tag so
 * that precedence matters. Each test writes a script with one show per case, runs it once, and
 * matches the output lines to the cases by position.
 */
#include <gtest/gtest.h>

#include "headless_fixture.hpp"

namespace {

using fixture::Json;

class SelectorTest : public fixture::HeadlessTest {
protected:
    SelectorTest() {
        // The order matters: the nested B comes before the root B, and the inactive Off carries
        // the Player tag ahead of the active Player. A search that took the first match in tree
        // order would pick the wrong object for "B" and "#Player".
        useScene(Json::parse(R"([
            {"name": "A", "children": [{"name": "B", "children": [{"name": "deep"}]}]},
            {"name": "B"},
            {"name": "PanelRoot", "components": [{"type": "AliasMaker", "alias": "MainPanel"}], "children": [
                {"name": "frame", "children": [{"name": "playBtn"}, {"name": "levelButtons[1]"}]}]},
            {"name": "Off", "active": false, "tag": "Player", "children": [{"name": "inner", "components": [{"type": "BaseProbe"}]}]},
            {"name": "Player", "tag": "Player", "components": [{"type": "DerivedProbe"}], "children": [{"name": "hand"}]},
            {"name": "Kept", "components": [{"type": "Keeper"}]}
        ])"));
    }
};

TEST_F(SelectorTest, EachKindFindsItsObject) {
    // A path may skip levels: "A/deep" reaches A/B/deep, and "MainPanel/playBtn" passes over
    // frame. MainPanel is no object's name but the alias given to PanelRoot.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"MainPanel", "PanelRoot"},
        {"MainPanel/playBtn", "PanelRoot/frame/playBtn"},
        {"MainPanel/levelButtons[1]", "PanelRoot/frame/levelButtons[1]"},
        {"PanelRoot/frame/playBtn", "PanelRoot/frame/playBtn"},
        {"B", "B"},  // a root before a deeper object of that name
        {"A/deep", "A/B/deep"},
        {"deep", "A/B/deep"},
        {"hand", "Player/hand"},
        {"#Player", "Player"},  // the first active one
        {"#Player/hand", "Player/hand"},
        {":DerivedProbe", "Player"},
        {":BaseProbe", "Off/inner"},  // a base class's name, inactive objects too
        {":DerivedProbe/hand", "Player/hand"},
        {"Off/inner", "Off/inner"},
        {"Kept", "Kept"},  // the persistent scene's roots
        {":Keeper", "Kept"},
    };
    std::string script = "frames 1\n";
    for (const auto& [selector, path] : cases) script += "show " + selector + "\n";
    auto result = run(script);
    EXPECT_EQ(result.status, 0) << result.ofType("error").size();
    auto shown = result.ofType("object");
    // A failed show prints an error instead of an object line, which would shift later results
    // against their cases, so the counts must agree before comparing by index.
    ASSERT_EQ(shown.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(shown[i]["path"], cases[i].second) << cases[i].first;
}

TEST_F(SelectorTest, MissesAreErrors) {
    // An unknown class and a known class that no object carries get different messages, and a path
    // that fails at its last part is reported whole.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Nobody", "no object \"Nobody\""},
        {"A/nothing", "no object \"A/nothing\""},
        {"A/B/deep/further", "no object \"A/B/deep/further\""},
        {"#Enemy", "no active object with the tag \"Enemy\""},
        {":Nope", "no component class \"Nope\""},
        {":Receiver", "no object carries a Receiver"},
    };
    std::string script = "frames 1\n";
    for (const auto& [selector, message] : cases) script += "show " + selector + "\n";
    // A miss does not end the run, so one script can collect every error in order.
    auto result = run(script);
    auto errors = result.ofType("error");
    ASSERT_EQ(errors.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(errors[i]["message"], cases[i].second);
}

}  // namespace
