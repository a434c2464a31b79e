/*
 * Holds the game's lists of class names against the registry and the loaded content. A panel name
 * needs a registered class that is a BasePanel and a template under UI/, while a called name needs
 * just the class. The exception sets cut both ways: a name in one must still be unbuilt and must
 * still occur in the game's own list. Both sets are empty, so no name is excused.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/resources/resources.hpp"
#include "game/class_names.hpp"
#include "game/game_components.hpp"

namespace {

// Classes that the game already names but that come with later parts of it:
// opening such a panel logs that its template is missing, and a call to such a
// class does nothing. Whoever builds one takes it off its list.
const std::set<std::string_view> kPanelsNotBuiltYet = {};
// For called names the registry alone decides, since no template is asked of them.
const std::set<std::string_view> kCalledNotBuiltYet = {};

TEST(ClassNames, EachPanelIsARegisteredPanelWithItsTemplateOrNotBuiltYet) {
    game::registerComponents();
    std::vector<std::string> errors;
    auto content = engine::Resources::loadFolder(GAME_CONTENT, errors);
    ASSERT_TRUE(errors.empty());
    const auto& registry = engine::ComponentRegistry::instance();
    std::set<std::string_view> seen;
    for (game::PanelName panel : game::Panels::all) {
        std::string_view name = panel.str();
        // insert gives false for a name that is already in the set.
        EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
        const engine::ClassInfo* info = registry.find(name);
        bool hasTemplate = content->templateData("UI/" + std::string(name)) != nullptr;
        if (kPanelsNotBuiltYet.contains(name)) {
            // A class or a template alone is enough to fail here, so a half-built panel cannot
            // stay listed.
            EXPECT_FALSE(info || hasTemplate) << name << " is built now: take it off the list";
            continue;
        }
        // An assertion, because the next check reads through info; it ends the test, leaving later
        // names unchecked.
        ASSERT_NE(info, nullptr) << name << " names no registered class";
        EXPECT_TRUE(info->is("BasePanel")) << name << " is not a panel";
        EXPECT_TRUE(hasTemplate) << name << " has no template UI/" << name;
    }
    // Catches an exception whose name has left Panels::all, which the loop above would not come
    // across.
    for (std::string_view name : kPanelsNotBuiltYet) EXPECT_TRUE(seen.contains(name)) << name;
}

TEST(ClassNames, EachCalledClassIsRegisteredOrNotBuiltYet) {
    game::registerComponents();
    const auto& registry = engine::ComponentRegistry::instance();
    std::set<std::string_view> seen;
    for (game::ClassName called : game::Called::all) {
        std::string_view name = called.str();
        EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
        if (kCalledNotBuiltYet.contains(name))
            EXPECT_EQ(registry.find(name), nullptr)
                << name << " is built now: take it off the list";
        else
            EXPECT_NE(registry.find(name), nullptr) << name << " names no registered class";
    }
    for (std::string_view name : kCalledNotBuiltYet) EXPECT_TRUE(seen.contains(name)) << name;
}

}  // namespace
