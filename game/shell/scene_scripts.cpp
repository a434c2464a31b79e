/*
 * Sets time running in the start, menu, loading and mission scenes and has UIManager show the
 * panel that goes with each. LoadScene joins menu and mission: it hides the old panels, lets the
 * loading bar fill, then levelstart loads the mission for the stored level or falls back to the
 * menu. The two reward starters only open their panels.
 */
#include "game/shell/scene_scripts.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/shell/level_table.hpp"
#include "game/shell/progress_panels.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void LoadScene::describe(engine::ClassBuilder<LoadScene>& c) {
    c.method("levelstart", &LoadScene::levelstart);
}

void GameScene::describe(engine::ClassBuilder<GameScene>& c) {
    c.method("ShowAd", &GameScene::ShowAd);
}

void StartScene::start() {
    tree().time().setTimeScale(1.f);
    UIManager::Instance(world()).ShowPanel<StartPanel>();
}

void MenuScene::start() {
    tree().time().setTimeScale(1.f);
    UIManager::Instance(world()).ShowPanel(Panels::MainPanel);
    // GameScene sends the same request with 2, so the number tells the menu from a mission.
    ClientIdeSystem::Control(world(), ClientIde::ReqOperate, 1);
}

void LoadScene::start() {
    tree().time().setTimeScale(1.f);
    auto& ui = UIManager::Instance(world());
    // Hiding a panel that is not up does nothing, so all three can be named whichever scene came
    // before.
    ui.HidePanel(Panels::MainPanel);
    ui.HidePanel(Panels::LevelPanel);
    ui.HidePanel(Panels::GamePanel);
    ui.ShowPanel<LoadPanel>();
    // The bar outlives a scene change, so its action holds a handle: if this script is gone when
    // the bar fills, levelstart is not run.
    if (LoadPanel* load = ui.GetPanel<LoadPanel>())
        load->GoMain([self = engine::Handle<LoadScene>(this)] {
            if (LoadScene* scene = self.get()) scene->levelstart();
        });
}

void LoadScene::levelstart() {
    int level = settingsOf(world()).getInt(kLevelClick, 0);
    if (auto scene = missionSceneName(level)) {
        loadScene(world(), *scene);
        return;
    }
    // Nothing to load would leave the player here with no way out.
    tree().log().warning("no mission for level " + std::to_string(level) + ": back to the menu");
    loadScene(world(), "Menu");
}

void GameScene::awake() {
    // A mission starts with time running, whatever the scene before left it at.
    tree().time().setTimeScale(1.f);
    UIManager::Instance(world()).ShowPanel(Panels::GamePanel);
}

void GameScene::start() {
    // The text must match the method name registered in describe.
    invoke("ShowAd", 1.0);
}

void GameScene::ShowAd() {
    ClientIdeSystem::Control(world(), ClientIde::ReqOperate, 2);
}

void FDScene::describe(engine::ClassBuilder<FDScene>& c) {
    c.method("Show", &FDScene::Show);
}

void FDScene::Show() {
    UIManager::Instance(world()).ShowPanel(Panels::FDPanel);
}

void FDYScene::describe(engine::ClassBuilder<FDYScene>& c) {
    c.method("Show", &FDYScene::Show);
}

void FDYScene::Show() {
    UIManager::Instance(world()).ShowPanel(Panels::FDYPanel);
}

void DontDestroy::awake() {
    tree().dontDestroyOnLoad(gameObject());
}

}  // namespace game
