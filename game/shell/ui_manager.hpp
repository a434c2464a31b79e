#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "game/class_names.hpp"

namespace engine {
class World;
}

namespace game {

class BasePanel;

// Creates panels from their templates ("UI/" + class name) on the shared canvas,
// keeps at most one of each class, and destroys a panel when its fade-out ends.
// One per game instance, made on first use; the shared canvas is loaded then and
// survives every scene load. The panels on it go when a scene is left, all
// but the loading bars, which lead into the next scene.
class UIManager {
public:
    explicit UIManager(engine::World& world);

    static UIManager& Instance(engine::World& world);

    // By class: the key is the class's simple name.
    template <class T>
    T* ShowPanel() {
        return dynamic_cast<T*>(ShowPanel(keyOf<T>()));
    }
    template <class T>
    void HidePanel() {
        HidePanel(keyOf<T>());
    }
    template <class T>
    T* GetPanel() const {
        return dynamic_cast<T*>(GetPanel(keyOf<T>()));
    }

    // By name, for panels that may not be part of this build: a panel whose
    // template is missing is logged and not created.
    BasePanel* ShowPanel(PanelName panel) { return ShowPanel(panel.str()); }
    void HidePanel(PanelName panel) { HidePanel(panel.str()); }
    BasePanel* GetPanel(PanelName panel) const { return GetPanel(panel.str()); }

    // By any text, for tools that name a panel from outside.
    BasePanel* ShowPanel(std::string_view key);
    void HidePanel(std::string_view key);
    BasePanel* GetPanel(std::string_view key) const;
    // The keys of the panels up, not those fading out, sorted.
    std::vector<std::string> shownPanels() const;

    engine::GameObject* canvasTrans() const { return canvasTrans_.get(); }

private:
    template <class T>
    static const std::string& keyOf() {
        return engine::ComponentRegistry::instance().of<T>().name;
    }
    BasePanel* create(std::string_view key);
    void hideSceneBound();
    void remove(const std::string& key, engine::Handle<BasePanel> panel);
    void report(std::string_view key, std::string_view event);

    engine::World& world_;
    engine::Handle<engine::GameObject> canvasTrans_;
    std::map<std::string, engine::Handle<BasePanel>, std::less<>> panelDic_;
};

}  // namespace game
