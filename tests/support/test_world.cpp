/*
 * Implements the view as plain forwarding: its methods here pass their arguments to the world
 * behind world_ and hand back what it returns, keeping no state of their own. They are const
 * because the view holds only pointers and references, so a const view can still change the world.
 * A WorldView borrows its world, while a TestWorld creates one and deletes it at the end.
 */
#include "support/test_world.hpp"

#include "engine/world/world.hpp"
#include "engine/world/world_access.hpp"

namespace support {

// Binds the three signals by reference and looks the tree up once, so a handler connected through
// a view is connected on the world itself. The world must outlive any use of the view.
WorldView::WorldView(engine::World& world)
    : sceneLoaded(world.sceneLoaded),
      sceneLeaving(world.sceneLeaving),
      observed(world.observed),
      world_(&world),
      tree_(&engine::treeOf(world)) {}

void WorldView::tick(double realDelta) const {
    world_->tick(realDelta);
}
engine::Time& WorldView::time() const {
    return world_->time();
}
engine::WallClock& WorldView::clock() const {
    return world_->clock();
}
engine::Log& WorldView::log() const {
    return world_->log();
}
engine::Random& WorldView::random() const {
    return world_->random();
}
const engine::Resources& WorldView::resources() const {
    return world_->resources();
}
engine::SettingsStore& WorldView::settings() const {
    return world_->settings();
}
engine::WebClient& WorldView::web() const {
    return world_->web();
}
engine::TweenManager& WorldView::tweens() const {
    return world_->tweens();
}
engine::PhysicsWorld& WorldView::physics() const {
    return world_->physics();
}
engine::Scheduler& WorldView::scheduler() const {
    return world_->scheduler();
}
engine::RoutineRunner& WorldView::routines() const {
    return world_->routines();
}
engine::HostInterface& WorldView::host() const {
    return world_->host();
}
void WorldView::setHost(engine::HostInterface* host) const {
    world_->setHost(host);
}
engine::HostCallQueue& WorldView::hostCalls() const {
    return world_->hostCalls();
}
const std::string& WorldView::systemLanguage() const {
    return world_->systemLanguage();
}

engine::GameObject* WorldView::instantiate(std::string_view templatePath,
                                           engine::GameObject* parent) const {
    return world_->instantiate(templatePath, parent);
}
engine::GameObject* WorldView::instantiateData(const nlohmann::json& data,
                                               engine::GameObject* parent,
                                               std::string_view source) const {
    return world_->instantiateData(data, parent, source);
}
// Takes the delayed form to the World; the overload without a delay goes straight to the tree.
void WorldView::destroy(engine::GameObject* object, double delay) const {
    world_->destroy(object, delay);
}
void WorldView::loadScene(std::string_view name) const {
    world_->loadScene(name);
}
void WorldView::loadScene(int buildIndex) const {
    world_->loadScene(buildIndex);
}
void WorldView::leaveScene() const {
    world_->leaveScene();
}
void WorldView::observe(const nlohmann::json& event) const {
    world_->observe(event);
}

TestWorld::TestWorld(engine::WorldOptions options)
    : WorldView(*new engine::World(std::move(options))) {}

// The cast picks the view's conversion operator, which reads world_. That still works here because
// the base part is destroyed only after this body.
TestWorld::~TestWorld() {
    delete &static_cast<engine::World&>(*this);
}

}  // namespace support
