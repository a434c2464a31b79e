#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace engine {

class Log;
class Resources;
class RoutineRunner;
class Scheduler;
class Time;
class World;

// The live objects of one game instance: its scenes, their object trees and
// the lifecycle hooks that run as objects and components come and go. The
// world sits on top of it, owns the subsystems and runs the frame; the
// subsystems below the world reach each other and the frame's time here.
class SceneTree {
public:
    explicit SceneTree(World& world) : world_(world) {}
    virtual ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    World& world() const { return world_; }
    virtual Time& time() = 0;
    virtual Log& log() = 0;
    virtual const Resources& resources() const = 0;
    virtual Scheduler& scheduler() = 0;
    virtual RoutineRunner& routines() = 0;

    // One object of each type per instance, made on first use, for modules that
    // keep state per game (the UI's canvas list, the listener volume...).
    template <class T>
    T& service();

    // Objects. New objects join the loaded scene (or `parent`) and their
    // creation hooks run before this returns.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Destruction happens at the end of the frame.
    void destroy(GameObject* object);
    void destroy(Component* component);
    void dontDestroyOnLoad(GameObject& object);

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }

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

protected:
    // What ends with a component: its routines when it leaves the active tree,
    // its routines and timed calls when it is destroyed.
    virtual void componentDeactivated(Component& c) = 0;
    virtual void componentDestroyed(Component& c) = 0;

    // The pieces of the frame that belong to the tree, in the order World::tick runs them.
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void sweepDestroyed();

    // A scene load: the old scene's objects go first, with their hooks; then
    // the new scene's roots come alive together.
    void replaceActiveScene(std::unique_ptr<Scene> scene);
    void addSceneRoots(std::vector<std::unique_ptr<GameObject>> roots);
    // The scenes, with their objects' hooks, then the services: called by the
    // world before its subsystems go, so that every hook still finds them.
    void tearDown();

    void adopt(std::unique_ptr<GameObject> object, GameObject* parent);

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

    // A service's number, the same in every instance; given on first use.
    static std::size_t nextServiceNumber();
    template <class T>
    static std::size_t serviceNumber() {
        static const std::size_t number = nextServiceNumber();
        return number;
    }

    World& world_;
    std::vector<std::shared_ptr<void>> services_;  // by number
    std::vector<std::size_t> servicesMade_;        // numbers, in the order made
    std::unique_ptr<Scene> persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    std::unique_ptr<Scene> activeScene_ = std::make_unique<Scene>("", -1);

    HookList updates_{&Component::updateSlot_};
    HookList lateUpdates_{&Component::lateUpdateSlot_};
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::map<std::string, Handle<GameObject>, std::less<>> aliases_;
};

template <class T>
T& SceneTree::service() {
    std::size_t number = serviceNumber<T>();
    if (number < services_.size() && services_[number])
        return *static_cast<T*>(services_[number].get());
    // Made before its slot is taken: its constructor may use other services.
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, SceneTree&>)
        made = std::make_shared<T>(*this);
    else if constexpr (std::is_constructible_v<T, World&>)
        made = std::make_shared<T>(world_);
    else
        made = std::make_shared<T>();
    if (number >= services_.size()) services_.resize(number + 1);
    services_[number] = made;
    servicesMade_.push_back(number);
    return *made;
}

template <class T>
T* SceneTree::findObjectOfType(bool includeInactive) {
    T* found = nullptr;
    findFirst(
        [&](GameObject& o) {
            found = o.findComponent<T>([&](T* t) { return includeInactive || t->enabled(); });
            return found != nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> SceneTree::findObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    forEachObject(
        [&](GameObject& o) {
            o.findComponent<T>([&](T* t) {
                if (includeInactive || t->enabled()) found.push_back(t);
                return false;
            });
        },
        includeInactive);
    return found;
}

template <class F>
void SceneTree::HookList::forEach(F&& f) {
    // Components added while this runs wait for the next frame.
    std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = items_[i]) f(*c);
    if (holes_ > items_.size() / 2) compact();
}

}  // namespace engine
