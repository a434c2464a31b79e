/*
 * Keeps a map from panel name to live panel and takes each panel through showing, hiding and
 * destruction. ShowPanel reuses the mapped panel or creates one from its template; HidePanel marks
 * it as hiding and hands it a callback that ends in remove. Leaving a scene sends the panels bound
 * to it down the same hiding path.
 */
#include "game/shell/ui_manager.hpp"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/resources/resources.hpp"
#include "engine/world/world.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

namespace {
constexpr std::string_view kCanvas = "UI/Canvas";
}

UIManager::UIManager(engine::World& world) : world_(world) {
    if (!world.resources().templateData(kCanvas)) {
        world.log().error("UI/Canvas is missing: panels go to the scene root");
        return;
    }
    engine::GameObject* canvas = world.instantiate(kCanvas);
    world.dontDestroyOnLoad(*canvas);
    canvasTrans_ = canvas;
    world.sceneLeaving.connect([this](engine::Scene&) { hideSceneBound(); });
}

UIManager& UIManager::Instance(engine::World& world) {
    return world.service<UIManager>();
}

BasePanel* UIManager::ShowPanel(std::string_view key) {
    if (BasePanel* shown = GetPanel(key)) {
        // A panel on its way out comes back whole, so a shown panel is always there.
        if (shown->hiding()) {
            shown->comeBack();
            report(key, "shown");
            shown->ShowPanel();
        }
        return shown;
    }
    BasePanel* panel = create(key);
    if (!panel) return nullptr;
    std::string name(key);
    // The panel is in the map and has its alias before its own ShowPanel runs, so code called from
    // there can already find it.
    panelDic_[name] = panel;
    world_.setAlias(name, &panel->gameObject());
    report(key, "shown");
    panel->ShowPanel();
    return panel;
}

void UIManager::HidePanel(std::string_view key) {
    BasePanel* panel = GetPanel(key);
    if (!panel) return;
    report(key, "hidden");
    // Marked before the panel's own hide, so a ShowPanel that comes during the fade finds hiding()
    // set and brings the panel back. The callback holds a handle because the panel may be
    // destroyed before it runs.
    panel->startHiding();
    panel->HidePanel([this, name = std::string(key), handle = engine::Handle<BasePanel>(panel)] {
        remove(name, handle);
    });
}

BasePanel* UIManager::GetPanel(std::string_view key) const {
    auto it = panelDic_.find(key);
    // An entry can outlast its panel when the object is destroyed elsewhere; its handle then gives
    // null, the same answer as no entry.
    return it == panelDic_.end() ? nullptr : it->second.get();
}

std::vector<std::string> UIManager::shownPanels() const {
    std::vector<std::string> keys;
    for (const auto& [key, panel] : panelDic_)
        if (panel && !panel->hiding()) keys.push_back(key);
    return keys;
}

BasePanel* UIManager::create(std::string_view key) {
    std::string path = "UI/" + std::string(key);
    if (!world_.resources().templateData(path)) {
        world_.log().error("panel " + path + " is missing");
        return nullptr;
    }
    engine::GameObject* object = world_.instantiate(path, canvasTrans_.get());
    // The template must carry a component whose class name is the key and which is a BasePanel;
    // otherwise the new object is destroyed and the caller gets null.
    auto* panel = dynamic_cast<BasePanel*>(object->getComponent(key));
    if (!panel) {
        world_.log().error("panel " + path + " has no " + std::string(key));
        world_.destroy(object);
    }
    return panel;
}

// The panels of the scene being left go with it; a loading bar leads into
// the next one and hides itself when full.
void UIManager::hideSceneBound() {
    // Keys are gathered first because HidePanel can lead to remove, which erases from panelDic_
    // and could invalidate the loop's iterator.
    std::vector<std::string> keys;
    for (const auto& [key, handle] : panelDic_)
        if (BasePanel* panel = handle.get();
            panel && !panel->hiding() && !panel->keptAcrossScenes())
            keys.push_back(key);
    for (const auto& key : keys) HidePanel(key);
}

void UIManager::remove(const std::string& key, engine::Handle<BasePanel> panel) {
    BasePanel* live = panel.get();
    if (!live || live->gameObject().destroyQueued()) return;
    world_.log().info("删除面板");
    world_.destroy(&live->gameObject());
    auto it = panelDic_.find(key);
    // The key may meanwhile belong to a newer panel, so the entry and alias are cleared only if
    // they still lead to this one.
    if (it != panelDic_.end() && it->second.get() == live) {
        panelDic_.erase(it);
        world_.setAlias(key, nullptr);
    }
    report(key, "destroyed");
}

void UIManager::report(std::string_view key, std::string_view event) {
    world_.observe({{"type", "panel"}, {"name", key}, {"event", event}});
}

}  // namespace game
