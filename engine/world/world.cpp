#include "engine/world/world.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/tree_builder.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/web/web_client.hpp"

namespace engine {

World::World(WorldOptions options)
    : SceneTree(*this),
      random_(options.seed),
      resources_(options.resources ? std::move(options.resources) : std::make_shared<Resources>()),
      settings_(options.settings ? std::move(options.settings) : SettingsStore::inMemory()),
      tweens_(std::make_unique<TweenManager>()),
      physics_(&service<PhysicsWorld>()),
      routines_(log_),
      systemLanguage_(std::move(options.systemLanguage)) {
    if (options.now) clock_.set(*options.now);
    if (!resources_->buildList().empty()) pendingScene_ = 0;
    settings_->saveFailed.connect(
        [this](const std::string& why) { log_.error("save store: " + why); });
}

World::~World() {
    // Scenes go before the services their objects may still hold handles into.
    tearDown();
}

WebClient& World::web() {
    // Made on first use: most instances never download anything.
    if (!web_) web_ = std::make_unique<WebClient>();
    return *web_;
}

// The frame. Every game instance runs exactly this order:
//  1. time: real delta in, game delta clamped and scaled, the wall clock moves;
//  2. the first scene loads before the first frame runs;
//  3. host calls queued since the last frame, then finished web requests;
//  4. start hooks of components enabled since the last frame;
//  5. per-frame hooks;
//  6. physics steps and reports the contacts that began;
//  7. timed calls, then routines, then tweens, each on its own time stream
//     (none of a scene that is being left: what it started this frame goes first);
//  8. late per-frame hooks (cameras follow what moved);
//  9. destructions asked for during the frame, then a requested scene load.
void World::tick(double realDelta) {
    time_.advance(realDelta);
    clock_.advance(time_.unscaledDeltaTime());
    if (firstFrame_) {
        firstFrame_ = false;
        applySceneLoad();
    }
    deliverHostCalls();
    if (web_) web_->pump();
    runStarts();
    runUpdates();
    physics_->step(time_.deltaTime());
    if (activeScene().leaving()) dropWorkOf(activeScene());
    scheduler_.advance(time_);
    routines_.advance(time_);
    tweens_->advance(time_);
    runLateUpdates();
    sweepDestroyed();
    applySceneLoad();
}

void World::deliverHostCalls() {
    if (std::size_t refused = hostCalls_.takeRefused()) {
        log_.warning("host calls refused: " + std::to_string(refused) +
                     " came while the queue was full");
    }
    for (auto& call : hostCalls_.take()) {
        GameObject* target = findRoot(call.object);
        if (!target) target = find(call.object);
        if (!target) {
            log_.warning("host call " + call.method + ": no object \"" + call.object + "\"");
            continue;
        }
        if (!target->sendMessage(call.method, call.argument))
            log_.warning("host call: \"" + call.object + "\" has no method \"" + call.method +
                         "\"");
    }
}

std::unique_ptr<GameObject> World::build(JsonView data, std::string_view source) {
    TreeBuilder builder(*this, std::string(source));
    auto object = builder.build(data);
    for (const auto& e : builder.errors()) log_.error(e);
    return object;
}

GameObject* World::instantiate(std::string_view templatePath, GameObject* parent) {
    const JsonDocument* data = resources_->templateData(templatePath);
    if (!data) {
        log_.error("no template \"" + std::string(templatePath) + "\"");
        return nullptr;
    }
    return adoptBuilt(build(data->root(), templatePath), parent);
}

GameObject* World::instantiateData(const nlohmann::json& data, GameObject* parent,
                                   std::string_view source) {
    return adoptBuilt(build(JsonDocument::from(data).root(), source), parent);
}

GameObject* World::adoptBuilt(std::unique_ptr<GameObject> object, GameObject* parent) {
    if (!object) return nullptr;
    GameObject* raw = object.get();
    Handle<GameObject> alive(raw);
    adopt(std::move(object), parent);
    return alive.get();
}

void World::destroy(GameObject* object, double delay) {
    if (!object) return;
    scheduler_.add(nullptr,
                   {[this, target = Handle<GameObject>(object)] { destroy(target.get()); }, delay},
                   time_);
}

void World::componentDeactivated(Component& c) {
    routines_.stopAll(c);
}

void World::componentDestroyed(Component& c) {
    routines_.stopAll(c);
    scheduler_.cancelAll(c);
}

// ---- scenes -----------------------------------------------------------------

void World::loadScene(std::string_view name) {
    int index = resources_->buildIndex(name);
    if (index < 0) {
        log_.error("Scene \"" + std::string(name) + "\" is not in the build list");
        return;
    }
    pendingScene_ = index;
    leaveScene();
}

void World::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(resources_->buildList().size())) {
        log_.error("no scene at build position " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = buildIndex;
    leaveScene();
}

void World::leaveScene() {
    Scene& leaving = activeScene();
    if (leaving.leaving_) return;
    leaving.leaving_ = true;
    dropWorkOf(leaving);
    sceneLeaving.emit(leaving);
}

// At every frame while the scene leaves: from the work pending, not from the
// scene's objects, which are many more.
void World::dropWorkOf(Scene& scene) {
    auto inScene = [&scene](const GameObject& o) { return o.scene() == &scene; };
    routines_.stopWhere(inScene);
    scheduler_.cancelWhere(inScene);
    tweens_->killWhere(inScene);
}

void World::applySceneLoad() {
    if (!pendingScene_) return;
    int index = *pendingScene_;
    pendingScene_.reset();
    const std::string& name = resources_->buildList()[std::size_t(index)];
    const JsonDocument* data = resources_->scene(name);
    if (!data) {
        log_.error("Scene \"" + name + "\" has no data");
        return;
    }

    // The old scene goes first, with its hooks, then the new one comes alive.
    replaceActiveScene(std::make_unique<Scene>(name, index));
    TreeBuilder builder(*this, "scenes/" + name);
    auto roots = builder.buildScene(data->root());
    for (const auto& e : builder.errors()) log_.error(e);
    addSceneRoots(std::move(roots));
    sceneLoaded.emit(activeScene());
    observe({{"type", "scene"}, {"name", name}, {"index", index}});
    sweepDestroyed();
}

}  // namespace engine
