/*
 * Carries out the facade's operations with what a plain host offers: the configuration document is
 * parsed and kept, toasts go out as client messages, and the remaining calls leave only a log
 * line.
 */
#include "game/services/local_game_configs.hpp"

#include <string>

#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"

namespace game {

void LocalGameConfigs::describe(engine::ClassBuilder<LocalGameConfigs>& c) {
    c.base<gameConfigs>();
}

void LocalGameConfigs::awake() {
    registerAsMee();
    // The whole object is kept, so the facade and its document are still there after the menu
    // scene has replaced the loader scene.
    tree().dontDestroyOnLoad(gameObject());
}

void LocalGameConfigs::xmlparseNSetData(std::string_view document) {
    std::string whyNot;
    // Assigned before the result is tested, so a refused document also drops the one held before.
    // whyNot is used only in that case.
    xmlDoc_ = ConfigDocument::parse(document, whyNot);
    if (xmlDoc_)
        log().info("gameConfigs: configuration document read");
    else
        log().warning("gameConfigs: configuration document refused: " + whyNot);
}

void LocalGameConfigs::runActions(std::string_view page, int level) {
    log().info("gameConfigs: runActions " + std::string(page) + " " + std::to_string(level));
}

void LocalGameConfigs::jarToast(std::string_view text) {
    ClientIdeSystem::Control(world(), ClientIde::Toast, text);
}

void LocalGameConfigs::clickstorePHP(std::string_view targetId, std::string_view clickType) {
    log().info("gameConfigs: clickstorePHP " + std::string(targetId) + " " +
               std::string(clickType));
}

void LocalGameConfigs::showAsyncLoader() {
    log().info("gameConfigs: showAsyncLoader");
}

}  // namespace game
