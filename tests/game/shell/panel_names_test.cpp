/*
 * Checks the panel names that the game opens against the registered classes and the loaded
 * content. A name outside kNotBuiltYet needs a BasePanel class and a template, while the twelve
 * names in it must have neither. Adding a class or a template for one of them therefore fails the
 * test until the name leaves the set.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/resources/resources.hpp"
#include "game/game_components.hpp"
#include "game/shell/panel_names.hpp"

namespace {

// Panels that the game already opens by name but that come with later parts of
// it: opening one logs that its template is missing. Whoever builds one takes it
// off this list.
const std::set<std::string_view> kNotBuiltYet = {
    "SettingPanel", "ExitPanel", "LogoutPanel",   "SignPanel",     "FDPanel",        "FDYPanel",
    "TipsPanel",    "ShopPanel", "TurnPanel_New", "GetCoinsPanel", "SummaGiftPanel", "GirdPanel"};

TEST(PanelNames, EachNamesARegisteredPanelWithItsTemplateOrOneNotBuiltYet) {
    game::registerComponents();
    std::vector<std::string> errors;
    auto content = engine::Resources::loadFolder(GAME_CONTENT, errors);
    // Content that loads with errors ends the test here, before a lost template could be reported
    // as a missing one.
    ASSERT_TRUE(errors.empty());
    const auto& registry = engine::ComponentRegistry::instance();
    std::set<std::string_view> seen;
    for (game::PanelName panel : game::Panels::all) {
        std::string_view name = panel.str();
        EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
        const engine::ClassInfo* info = registry.find(name);
        // Templates carry the prefix, so ShopPanel is looked up as UI/ShopPanel.
        bool hasTemplate = content->templateData("UI/" + std::string(name)) != nullptr;
        if (kNotBuiltYet.contains(name)) {
            EXPECT_FALSE(info || hasTemplate) << name << " is built now: take it off the list";
            continue;
        }
        ASSERT_NE(info, nullptr) << name << " names no registered class";
        EXPECT_TRUE(info->is("BasePanel")) << name << " is not a panel";
        EXPECT_TRUE(hasTemplate) << name << " has no template UI/" << name;
    }
    // A name in the set that Panels::all lacks would go unnoticed in the loop, so it is caught
    // here.
    for (std::string_view name : kNotBuiltYet) EXPECT_TRUE(seen.contains(name)) << name;
}

}  // namespace
