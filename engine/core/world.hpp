#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/signal.hpp"
#include "engine/host/host.hpp"
#include "engine/log/log.hpp"
#include "engine/random/random.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/time/time.hpp"
#include "engine/time/wall_clock.hpp"

namespace engine {

class PhysicsWorld;
class Resources;
class TweenManager;
class WebClient;

struct WorldOptions {
    std::shared_ptr<const Resources> resources;  // null: no content
    std::unique_ptr<SettingsStore> settings;     // null: a store in memory
    std::uint64_t seed = 0;
    std::optional<LocalDateTime> now;   // the wall clock at start; null: the system's
    std::string systemLanguage = "en";  // the device's language tag ("en", "zh-CN"...)
};

// One game instance: its objects and scenes, and every engine service they
// use. Nothing here is global, so several instances can live in one process.
// Time and input come in only through tick() and the calls a driver makes.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame of `realDelta` seconds.
    void tick(double realDelta);

    Time& time() { return time_; }
    WallClock& clock() { return clock_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    const Resources& resources() const { return *resources_; }
    SettingsStore& settings() { return *settings_; }
    WebClient& web();
    TweenManager& tweens() { return *tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }

    // The host: game-to-host calls go out through it; host-to-game calls are
    // queued and delivered at the start of the next frame.
    HostInterface& host() { return *host_; }
    void setHost(HostInterface* host) { host_ = host ? host : &nullHost_; }
    HostCallQueue& hostCalls() { return hostCalls_; }

    // One object of each type per instance, made on first use, for modules that
    // keep state per game (the UI's canvas list, the listener volume...).
    template <class T>
    T& service();

    // Objects. New objects join the loaded scene (or `parent`) and their
    // creation hooks run before these return.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    GameObject* instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    GameObject* instantiateData(const nlohmann::json& data, GameObject* parent = nullptr,
                                std::string_view source = "object");
    // Destruction happens at the end of the frame.
    void destroy(GameObject* object);
    // After `delay` seconds of game time; nothing if the object is gone by then.
    void destroy(GameObject* object, double delay);
    void destroy(Component* component);
    void dontDestroyOnLoad(GameObject& object);

    // Scenes. A load takes effect at the end of the frame that asked for it.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    Signal<Scene&> sceneLoaded;

    // Happenings that tools report, as JSON objects with a "type" ("scene",
    // "panel"...); the headless driver prints each one.
    Signal<const nlohmann::json&> observed;
    void observe(nlohmann::json event) { observed.emit(event); }

    const std::string& systemLanguage() const { return systemLanguage_; }

    // Look-ups, in scene order (the loaded scene, then the persistent one).
    void forEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true);
    // The first object for which `matches` is true; the walk stops there.
    GameObject* findFirst(const std::function<bool(GameObject&)>& matches,
                          bool includeInactive = false);
    GameObject* findRoot(std::string_view name);
    GameObject* find(
        std::string_view name);  // an active object by "/"-path from a root, or by name
    GameObject* findWithTag(std::string_view tag);
    std::vector<GameObject*> findAllWithTag(std::string_view tag);
    template <class T>
    T* findObjectOfType(bool includeInactive = false);
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false);

    // Names under which tools find objects (a panel by its class name).
    void setAlias(std::string name, GameObject* object);
    GameObject* alias(std::string_view name);

private:
    friend class GameObject;
    friend class Component;

    class HookList {
    public:
        explicit HookList(int Component::*slot) : slot_(slot) {}
        void add(Component& c);
        void remove(Component& c);
        template <class F>
        void forEach(F&& f);

    private:
        void compact();
        int Component::*slot_;
        std::vector<Component*> items_;
        std::size_t holes_ = 0;
    };

    // Lifecycle plumbing used by GameObject and Component.
    void refreshActive(GameObject& object);  // after it joins, leaves or moves in a live tree
    void markActive(GameObject& object, std::vector<Handle<GameObject>>& changed);
    void runActiveHooks(const std::vector<Handle<GameObject>>& changed);
    void enable(Component& c);
    void disable(Component& c);
    void runAwakeAndEnable(Component& c);
    void destroyNow(GameObject& object);
    void destroyNow(Component& c);
    void runDestroyHooks(GameObject& object);
    void forgetTimers(Component& c);
    void sweepDestroyed();
    void applySceneLoad();
    void deliverHostCalls();
    void runStarts();
    std::unique_ptr<GameObject> build(const nlohmann::json& data, std::string_view source);
    void adopt(std::unique_ptr<GameObject> object, GameObject* parent);

    Time time_;
    WallClock clock_;
    Log log_;
    Random random_;
    std::shared_ptr<const Resources> resources_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<WebClient> web_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    NullHost nullHost_;
    HostInterface* host_ = &nullHost_;
    HostCallQueue hostCalls_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;

    std::string systemLanguage_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    std::optional<int> pendingScene_;
    bool firstFrame_ = true;

    HookList updates_{&Component::updateSlot_};
    HookList lateUpdates_{&Component::lateUpdateSlot_};
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::map<std::string, Handle<GameObject>, std::less<>> aliases_;
};

template <class T>
T& World::service() {
    auto& slot = services_[typeid(T)];
    if (!slot) {
        if constexpr (std::is_constructible_v<T, World&>)
            slot = std::make_shared<T>(*this);
        else
            slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
}

template <class T>
T* World::findObjectOfType(bool includeInactive) {
    T* found = nullptr;
    findFirst(
        [&](GameObject& o) {
            for (auto* t : o.getComponents<T>())
                if (includeInactive || t->enabled()) {
                    found = t;
                    return true;
                }
            return false;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    forEachObject(
        [&](GameObject& o) {
            for (auto* t : o.getComponents<T>())
                if (includeInactive || t->enabled()) found.push_back(t);
        },
        includeInactive);
    return found;
}

template <class F>
void World::HookList::forEach(F&& f) {
    // Components added while this runs wait for the next frame.
    std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = items_[i]) f(*c);
    if (holes_ > items_.size() / 2) compact();
}

}  // namespace engine
