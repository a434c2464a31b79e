#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_document.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/signal.hpp"
#include "engine/host/host.hpp"
#include "engine/log/log.hpp"
#include "engine/random/random.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/time/time.hpp"
#include "engine/time/wall_clock.hpp"
#include "engine/world/world_options.hpp"

namespace engine {

class PhysicsWorld;
class Resources;
class TweenManager;
class WebClient;

// One game instance: its objects and scenes, and every engine service they
// use. Nothing here is global, so several instances can live in one process.
// Time and input come in only through tick() and the calls a driver makes.
class World final : public SceneTree {
public:
    explicit World(WorldOptions options = {});
    ~World() override;

    // One frame of `realDelta` seconds.
    void tick(double realDelta);

    Time& time() override { return time_; }
    WallClock& clock() { return clock_; }
    Log& log() override { return log_; }
    Random& random() { return random_; }
    const Resources& resources() const override { return *resources_; }
    SettingsStore& settings() { return *settings_; }
    WebClient& web();
    TweenManager& tweens() { return *tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    Scheduler& scheduler() override { return scheduler_; }
    RoutineRunner& routines() override { return routines_; }

    // The host: game-to-host calls go out through it; host-to-game calls are
    // queued and delivered at the start of the next frame.
    HostInterface& host() { return *host_; }
    void setHost(HostInterface* host) { host_ = host ? host : &nullHost_; }
    HostCallQueue& hostCalls() { return hostCalls_; }

    // Objects from content; their creation hooks run before these return.
    GameObject* instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    GameObject* instantiateData(const nlohmann::json& data, GameObject* parent = nullptr,
                                std::string_view source = "object");
    using SceneTree::destroy;
    // After `delay` seconds of game time; nothing if the object is gone by then.
    void destroy(GameObject* object, double delay);

    // Scenes. A load takes effect at the end of the frame that asked for it,
    // and the active scene is being left from the moment it is asked for.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    Signal<Scene&> sceneLoaded;

    // The active scene is on its way out, whether its load comes now or after
    // a loading bar: from here on nothing it owns fires (its pending timed
    // calls, routines and tweens are dropped, and its components start none)
    // and its objects take no input. Said once; sceneLeaving tells of it.
    void leaveScene();
    Signal<Scene&> sceneLeaving;

    // Happenings that tools report, as JSON objects with a "type" ("scene",
    // "panel"...); the headless driver prints each one.
    Signal<const nlohmann::json&> observed;
    void observe(const nlohmann::json& event) { observed.emit(event); }

    const std::string& systemLanguage() const { return systemLanguage_; }

private:
    void componentDeactivated(Component& c) override;
    void componentDestroyed(Component& c) override;
    void applySceneLoad();
    void dropWorkOf(Scene& scene);
    void deliverHostCalls();
    std::unique_ptr<GameObject> build(JsonView data, std::string_view source);
    GameObject* adoptBuilt(std::unique_ptr<GameObject> object, GameObject* parent);

    Time time_;
    WallClock clock_;
    Log log_;
    Random random_;
    std::shared_ptr<const Resources> resources_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<WebClient> web_;
    std::unique_ptr<TweenManager> tweens_;
    PhysicsWorld* physics_;  // a service, which the colliders find too
    Scheduler scheduler_;
    RoutineRunner routines_;
    NullHost nullHost_;
    HostInterface* host_ = &nullHost_;
    HostCallQueue hostCalls_;

    std::string systemLanguage_;
    std::optional<int> pendingScene_;
    bool firstFrame_ = true;
};

}  // namespace engine
