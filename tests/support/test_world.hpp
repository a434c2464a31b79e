#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_tree.hpp"
#include "engine/core/signal.hpp"
#include "engine/host/host.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_options.hpp"

namespace engine {
class PhysicsWorld;
class Random;
class RoutineRunner;
class Scheduler;
class TweenManager;
class WebClient;
class World;
}  // namespace engine

// The World as tests reach it, without its body: each call goes through
// test_world.cpp, so a change to the World's header rebuilds that one source
// and the few tests that include the header themselves, not every test.
namespace support {

// A World made elsewhere (a session's, a driver's, a component's), reached
// with the World's own calls. It converts to the World where one is asked for.
class WorldView {
public:
    WorldView(engine::World& world);  // implicit: it stands where a World& stood
    operator engine::World&() const { return *world_; }
    operator engine::SceneTree&() const { return *tree_; }
    engine::SceneTree& tree() const { return *tree_; }

    void tick(double realDelta) const;

    engine::Time& time() const;
    engine::WallClock& clock() const;
    engine::Log& log() const;
    engine::Random& random() const;
    const engine::Resources& resources() const;
    engine::SettingsStore& settings() const;
    engine::WebClient& web() const;
    engine::TweenManager& tweens() const;
    engine::PhysicsWorld& physics() const;
    engine::Scheduler& scheduler() const;
    engine::RoutineRunner& routines() const;
    engine::HostInterface& host() const;
    void setHost(engine::HostInterface* host) const;
    engine::HostCallQueue& hostCalls() const;
    const std::string& systemLanguage() const;

    engine::GameObject* instantiate(std::string_view templatePath,
                                    engine::GameObject* parent = nullptr) const;
    engine::GameObject* instantiateData(const nlohmann::json& data,
                                        engine::GameObject* parent = nullptr,
                                        std::string_view source = "object") const;
    void destroy(engine::GameObject* object, double delay) const;
    void loadScene(std::string_view name) const;
    void loadScene(int buildIndex) const;
    void leaveScene() const;
    void observe(const nlohmann::json& event) const;

    engine::Signal<engine::Scene&>& sceneLoaded;
    engine::Signal<engine::Scene&>& sceneLeaving;
    engine::Signal<const nlohmann::json&>& observed;

    // The tree's calls, as the World has them.
    engine::GameObject* createObject(std::string name, engine::GameObject* parent = nullptr) const {
        return tree_->createObject(std::move(name), parent);
    }
    void destroy(engine::GameObject* object) const { tree_->destroy(object); }
    void destroy(engine::Component* component) const { tree_->destroy(component); }
    void dontDestroyOnLoad(engine::GameObject& object) const { tree_->dontDestroyOnLoad(object); }
    engine::Scene& activeScene() const { return tree_->activeScene(); }
    engine::Scene& persistentScene() const { return tree_->persistentScene(); }
    void forEachObject(const std::function<void(engine::GameObject&)>& visit,
                       bool includeInactive = true) const {
        tree_->forEachObject(visit, includeInactive);
    }
    engine::GameObject* findRoot(std::string_view name) const { return tree_->findRoot(name); }
    engine::GameObject* find(std::string_view name) const { return tree_->find(name); }
    engine::GameObject* findWithTag(std::string_view tag) const { return tree_->findWithTag(tag); }
    std::vector<engine::GameObject*> findAllWithTag(std::string_view tag) const {
        return tree_->findAllWithTag(tag);
    }
    void setAlias(std::string name, engine::GameObject* object) const {
        tree_->setAlias(std::move(name), object);
    }
    engine::GameObject* alias(std::string_view name) const { return tree_->alias(name); }
    template <class T>
    T& service() const {
        return tree_->service<T>();
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        return tree_->findObjectOfType<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        return tree_->findObjectsOfType<T>(includeInactive);
    }

private:
    engine::World* world_;
    engine::SceneTree* tree_;
};

// A World of a test's own, made with these options and gone with it.
class TestWorld : public WorldView {
public:
    explicit TestWorld(engine::WorldOptions options = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;
};

}  // namespace support
