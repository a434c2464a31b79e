/*
 * Publishes the facade's fields and calls by name and gives other code one way to reach the
 * facade. registerAsMee puts a facade into the world's statics, mee returns it or null, and
 * isGameInstalled and toast test for null first, so both can be called with none registered.
 */
#include "game/services/game_configs.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/world/world_access.hpp"
#include "game/services/values.hpp"

namespace game {

// The strings are the names that data and callers use, so a member may be renamed in C++ but its
// string has to stay.
void gameConfigs::describe(engine::ClassBuilder<gameConfigs>& c) {
    c.field("xmlPaths3", &gameConfigs::xmlPaths3)
        .field("backupLink", &gameConfigs::backupLink)
        .field("xmlNameInResouse", &gameConfigs::xmlNameInResouse)
        .field("textAsset", &gameConfigs::textAsset)
        .field("gameXML_ID", &gameConfigs::gameXML_ID)
        .field("ExitPageURL", &gameConfigs::ExitPageURL)
        // The page-action call sites reach the facade by name: "ingamepage 1".
        .call("runActions",
              [](gameConfigs& f, std::string_view text) {
                  // Splits at the last blank, so a page name may itself contain blanks:
                  // "ingamepage 1" gives the page "ingamepage" and level 1. Text with no blank, or
                  // with no number after it, is only logged.
                  std::size_t blank = text.rfind(' ');
                  std::optional<int> level = blank == std::string_view::npos
                                                 ? std::nullopt
                                                 : decimalInteger(text.substr(blank + 1));
                  if (level)
                      f.runActions(text.substr(0, blank), *level);
                  else
                      f.log().warning("gameConfigs: runActions wants a page and a level: \"" +
                                      std::string(text) + "\"");
              })
        .call("jarToast", [](gameConfigs& f, std::string_view text) { f.jarToast(text); })
        .call("xmlparseNSetData",
              [](gameConfigs& f, std::string_view text) { f.xmlparseNSetData(text); })
        .call("showAsyncLoader", [](gameConfigs& f) { f.showAsyncLoader(); });
}

gameConfigs::Statics& gameConfigs::statics(engine::World& world) {
    return treeOf(world).service<Statics>();
}

gameConfigs* gameConfigs::mee(engine::World& world) {
    return statics(world).mee.get();
}

// There is one slot, so a later registration replaces an earlier one.
void gameConfigs::registerAsMee() {
    statics(world()).mee = this;
}

bool gameConfigs::isGameInstalled(engine::World& world, std::string_view packageId) {
    gameConfigs* facade = mee(world);
    return facade && facade->gameInstalled(packageId);
}

void toast(engine::World& world, std::string_view text) {
    if (gameConfigs* facade = gameConfigs::mee(world)) facade->jarToast(text);
}

}  // namespace game
