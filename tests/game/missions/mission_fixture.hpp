#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_components.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/register_ui.hpp"
#include "game/bridge/client_ide_message.hpp"
#include "game/game_components.hpp"
#include "game/missions/game_control.hpp"
#include "game/missions/timer.hpp"
#include "game/shell/base_panel.hpp"
#include "game/shell/ui_manager.hpp"
#include "support/game_world.hpp"
#include "support/test_world.hpp"

namespace missions_test {

using Json = nlohmann::json;

// Stand-ins for the result panels, by their class names: shown and hidden at
// once, so that a second showing would be seen.
template <const char* Name>
class ResultStandIn : public game::BasePanel {
public:
    static constexpr const char* kClassName = Name;
    static void describe(engine::ClassBuilder<ResultStandIn>& c) {
        c.template base<game::BasePanel>();
    }
    void Init() override {}
    void HidePanel(std::function<void()> done) override { done(); }
};
inline constexpr char kWinPanel[] = "WinPanel";
inline constexpr char kLostPanel[] = "LostPanel";
using WinStandIn = ResultStandIn<kWinPanel>;
using LostStandIn = ResultStandIn<kLostPanel>;

// Stand-ins for the native facade and the social button, by their class names.
class FacadeStandIn : public engine::Component {
public:
    static constexpr const char* kClassName = "gameConfigs";
    static void describe(engine::ClassBuilder<FacadeStandIn>& c) {
        c.call("runActions",
               [](FacadeStandIn& f, std::string_view text) { f.calls.emplace_back(text); });
    }
    std::vector<std::string> calls;
};

class PlusButtonsStandIn : public engine::Component {
public:
    static constexpr const char* kClassName = "PlusButtonsAPIExample";
    static void describe(engine::ClassBuilder<PlusButtonsStandIn>& c) {
        c.call("HideButtons", [](PlusButtonsStandIn& p) { ++p.hidden; });
    }
    int hidden = 0;
};

using HostRecorder = support::RecordingHost;

// A mission world: the game's classes, the shared canvas, stand-in result
// panels, a host-bridge receiver, a recording host, and a build list whose
// first scene ("Mission", empty) is loaded before the test builds in it.
class MissionTest : public ::testing::Test {
protected:
    static constexpr double kFrame = support::kFrame;

    MissionTest() : resources_(std::make_shared<engine::Resources>()) {
        engine::registerUiComponents();
        engine::registerAudioComponents();
        engine::registerPhysicsComponents();
        game::registerComponents();
        // After the game's own, so that these names lead to the stand-ins.
        engine::registerComponents<WinStandIn, LostStandIn, FacadeStandIn, PlusButtonsStandIn>();
        resources_->addTemplate("UI/Canvas",
                                {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}});
        for (const char* panel : {"WinPanel", "LostPanel"})
            resources_->addTemplate(std::string("UI/") + panel,
                                    {{"name", panel}, {"components", {{{"type", panel}}}}});
        resources_->setBuildList({"Mission", "Menu", "Level1"});
        for (const char* scene : {"Mission", "Menu", "Level1"})
            resources_->addScene(scene, {{"objects", Json::array()}});
        resources_->addClip({"Sounds/Button", 0.3, {}});

        world_ =
            std::make_unique<support::TestWorld>(engine::WorldOptions{.resources = resources_});
        world_->setHost(&host);
        log_ = std::make_unique<engine::MemoryLogSink>(world_->log());
        world_->observed.connect([this](const Json& event) {
            if (event.value("type", "") == "panel" && event.value("event", "") == "shown")
                shown.push_back(event["name"].get<std::string>());
            if (event.value("type", "") == "scene")
                scenes.push_back(event["name"].get<std::string>());
        });
        world_->createObject("ClientIdeMessage")->addComponent<game::ClientIdeMessage>();
        frames(1);  // the first scene
        scenes.clear();
    }

    support::WorldView world() { return *world_; }
    void frames(int n) { support::frames(*world_, n); }
    void wait(double seconds) { support::wait(*world_, seconds); }

    const std::vector<std::string>& logged() const { return log_->lines(); }
    void clearLog() { log_->clear(); }
    int logCount(std::string_view text) const { return support::countOf(log_->lines(), text); }
    int shownCount(std::string_view panel) const {
        int n = 0;
        for (const auto& name : shown) n += name == panel;
        return n;
    }
    void hidePanel(std::string_view panel) { game::UIManager::Instance(world()).HidePanel(panel); }

    engine::GameObject* object(const std::string& name, engine::GameObject* parent = nullptr) {
        return world_->createObject(name, parent);
    }
    // A trigger zone with a tag, far from everything until moved.
    engine::GameObject* zone(const std::string& tag, glm::vec3 at = {500, 0, 500}) {
        engine::GameObject* o = object(tag);
        o->setTag(tag);
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider>()->setTrigger(true);
        return o;
    }
    // A solid without a body, for the side of a contact that carries the script.
    engine::GameObject* solid(const std::string& name, glm::vec3 at = {0, 0, 0}) {
        engine::GameObject* o = object(name);
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider>();
        return o;
    }
    // Moves `mover` onto `target`; the physics step of this frame reports it.
    void touch(engine::GameObject* mover, glm::vec3 target) {
        mover->transform().setPosition(target);
        frames(1);
    }

    // A mission controller whose in-scene controls are children named like its
    // fields, and its clock (stopped) on the same object.
    game::GameControl* controller() {
        engine::GameObject* root = object("GameControl");
        auto* control = root->addComponent<game::GameControl>();
        clock = root->addComponent<game::Timer>();
        control->Timertext = object("Timertext", root)->addComponent<engine::Text>();
        click = object("btnclc", root)->addComponent<engine::AudioSource>();
        click->playOnAwake = false;
        click->clip = resources_->clip("Sounds/Button");
        control->btnclc = click;
        for (auto field :
             {&game::GameControl::Bigmap1, &game::GameControl::minimap,
              &game::GameControl::pausebtn, &game::GameControl::Playercont,
              &game::GameControl::tchmtr, &game::GameControl::taskpp, &game::GameControl::Exitpanel,
              &game::GameControl::veh, &game::GameControl::CollecteboxPannels,
              &game::GameControl::levelfailed}) {
            engine::GameObject* child = object("control", root);
            control->*field = child;
        }
        control->levelfailed->setName("levelfailed");
        control->levelfailed->setActive(false);
        return control;
    }

    HostRecorder host;
    std::vector<std::string> shown;   // panels, in the order they were shown
    std::vector<std::string> scenes;  // scenes, in the order they were loaded
    game::Timer* clock = nullptr;
    engine::AudioSource* click = nullptr;

private:
    std::shared_ptr<engine::Resources> resources_;
    std::unique_ptr<support::TestWorld> world_;
    std::unique_ptr<engine::MemoryLogSink> log_;
};

}  // namespace missions_test
