/*
 * Runs one game instance, moving its scenes and services on by one tick per frame. Objects come in
 * through adopt or a scene load, which mark the new tree active and then run its awake and enable
 * hooks; start hooks wait in a queue for runStarts. Destructions and scene loads are only noted
 * when asked for and carried out at set points of the tick. Since a hook may call back into the
 * world, state flags are set before the hook they concern, and handles show whether an object
 * outlived it.
 */
#include "engine/core/world.hpp"

#include <algorithm>

#include "engine/content/tree_builder.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/web/web_client.hpp"

namespace engine {

World::World(WorldOptions options)
    : random_(options.seed),
      resources_(options.resources ? std::move(options.resources) : std::make_shared<Resources>()),
      settings_(options.settings ? std::move(options.settings) : SettingsStore::inMemory()),
      tweens_(std::make_unique<TweenManager>()),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      routines_(log_),
      systemLanguage_(std::move(options.systemLanguage)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      activeScene_(std::make_unique<Scene>("", -1)) {
    if (options.now) clock_.set(*options.now);
    if (!resources_->buildList().empty()) pendingScene_ = 0;
}

World::~World() {
    // Scenes go before the services their objects may still hold handles into.
    activeScene_.reset();
    persistentScene_.reset();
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
//  7. timed calls, then routines, then tweens, each on its own time stream;
//  8. late per-frame hooks (cameras follow what moved);
//  9. destructions asked for during the frame, then a requested scene load.
void World::tick(double realDelta) {
    time_.advance(realDelta);
    clock_.advance(time_.unscaledDeltaTime());
    // This comes before the host calls, so that calls queued before the first frame find the first
    // scene's objects.
    if (firstFrame_) {
        firstFrame_ = false;
        applySceneLoad();
    }
    deliverHostCalls();
    if (web_) web_->pump();
    // Starting puts a component in the per-frame lists, so it gets its first update later in this
    // same tick. One first enabled during the update hooks below waits for the next tick.
    runStarts();
    updates_.forEach([](Component& c) { c.update(); });
    physics_->step(time_.deltaTime());
    scheduler_.advance(time_);
    routines_.advance(time_);
    tweens_->advance(time_);
    lateUpdates_.forEach([](Component& c) { c.lateUpdate(); });
    sweepDestroyed();
    applySceneLoad();
}

void World::deliverHostCalls() {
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

void World::runStarts() {
    // Moving the queue out leaves components enabled by these start hooks for the next tick, and
    // keeps the loop off a vector that could grow under it.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& handle : queue) {
        Component* c = handle.get();
        if (!c) continue;
        // Cleared even for a component skipped below: one disabled before its turn must be able to
        // queue again when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->enableCalled_ || c->destroyQueued_) continue;
        // Set before the hook, so that a component turned off and on again inside start goes
        // straight to the per-frame lists and is not queued for a second start.
        c->started_ = true;
        c->start();
        if (handle && c->enableCalled_) {
            if (c->info_->updates) updates_.add(*c);
            if (c->info_->lateUpdates) lateUpdates_.add(*c);
        }
    }
}

// ---- lifecycle -------------------------------------------------------------

void World::runAwakeAndEnable(Component& c) {
    Handle<Component> alive(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
        if (!alive) return;
    }
    if (c.enabled_ && !c.enableCalled_ && !c.destroyQueued_ && c.object_->activeInHierarchy_)
        enable(c);
}

void World::enable(Component& c) {
    c.enableCalled_ = true;
    c.onEnable();
    if (!c.enableCalled_) return;  // disabled again by its own hook
    // A component that has started goes straight back to the per-frame lists; a new one gets there
    // through runStarts. startQueued_ keeps it from being queued twice when it is disabled and
    // enabled again before its start.
    if (c.started_) {
        if (c.info_->updates) updates_.add(c);
        if (c.info_->lateUpdates) lateUpdates_.add(c);
    } else if (!c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

void World::disable(Component& c) {
    // Pairs each onDisable with an earlier onEnable: a repeated call, or one for a component never
    // enabled, does nothing. An entry in the start queue is left there, and runStarts skips it.
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (c.updateSlot_ >= 0) updates_.remove(c);
    if (c.lateUpdateSlot_ >= 0) lateUpdates_.remove(c);
    c.onDisable();
}

void World::refreshActive(GameObject& object) {
    std::vector<Handle<GameObject>> changed;
    markActive(object, changed);
    runActiveHooks(changed);
}

// The whole subtree takes its new state first, so that every hook run for it
// sees its neighbours as they now are (a parent's awake finds its children).
void World::markActive(GameObject& object, std::vector<Handle<GameObject>>& changed) {
    // A root is live only once it has a scene, so a tree not yet placed by adopt or a scene load
    // counts as inactive.
    bool live = object.parent_ ? object.parent_->activeInHierarchy_ : object.scene_ != nullptr;
    bool active = live && object.activeSelf_ && !object.destroyQueued_;
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    changed.emplace_back(&object);
    for (auto& child : object.children_) markActive(*child, changed);
}

void World::runActiveHooks(const std::vector<Handle<GameObject>>& changed) {
    for (const auto& handle : changed) {
        GameObject* object = handle.get();
        if (!object) continue;
        // Hooks may change an object's state again; each follows what it is now.
        bool active = object->activeInHierarchy_;
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            if (c.destroyQueued_) continue;
            // A hook has flipped the object's state; going on would give the remaining components
            // hooks for a state that no longer holds.
            if (object->activeInHierarchy_ != active) break;
            if (active) {
                runAwakeAndEnable(c);
            } else {
                disable(c);
                routines_.stopAll(c);  // routines end when their object leaves the active tree
            }
        }
    }
}

// ---- objects ----------------------------------------------------------------

void World::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject& o = *object;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        o.scene_ = activeScene_.get();
        activeScene_->roots_.push_back(std::move(object));
    }
    // This comes last because markActive reads the parent or scene set above. The reference o
    // stays valid after the move, since only ownership changed hands.
    refreshActive(o);
}

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    adopt(std::move(object), parent);
    return raw;
}

std::unique_ptr<GameObject> World::build(const nlohmann::json& data, std::string_view source) {
    TreeBuilder builder(*this, std::string(source));
    auto object = builder.build(data);
    for (const auto& e : builder.errors()) log_.error(e);
    return object;
}

GameObject* World::instantiate(std::string_view templatePath, GameObject* parent) {
    const nlohmann::json* data = resources_->templateData(templatePath);
    if (!data) {
        log_.error("no template \"" + std::string(templatePath) + "\"");
        return nullptr;
    }
    return instantiateData(*data, parent, templatePath);
}

GameObject* World::instantiateData(const nlohmann::json& data, GameObject* parent,
                                   std::string_view source) {
    auto object = build(data, source);
    if (!object) return nullptr;
    GameObject* raw = object.get();
    // The awake and enable hooks run inside adopt; if one of them gets the object freed, the
    // caller receives null instead of a dangling pointer.
    Handle<GameObject> alive(raw);
    adopt(std::move(object), parent);
    return alive.get();
}

void World::destroy(GameObject* object) {
    if (!object || object->destroyQueued_) return;
    // destroyQueued_ is not set yet: until the sweep the object stays active and can still be
    // found. Asking twice queues it twice, and the sweep passes over the second entry.
    destroyObjects_.emplace_back(object);
}

// The timed call holds a handle, so an object that died in the meantime comes out as a null
// pointer, which destroy ignores.
void World::destroy(GameObject* object, double delay) {
    if (!object) return;
    scheduler_.add(nullptr,
                   {[this, target = Handle<GameObject>(object)] { destroy(target.get()); }, delay},
                   time_);
}

void World::destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    destroyComponents_.emplace_back(component);
}

// Moves the whole tree the object belongs to, as a scene holds only roots. No hooks run, since the
// tree stays active or inactive just as before.
void World::dontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.root();
    if (!root.scene_ || root.scene_ == persistentScene_.get()) return;
    auto& roots = root.scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &root; });
    auto owned = std::move(*it);
    roots.erase(it);
    root.scene_ = persistentScene_.get();
    persistentScene_->roots_.push_back(std::move(owned));
}

// Works from the top down: an object's own components get their disable and destroy hooks before
// its children's do. onDestroy goes only to components that had their awake, and timers are
// dropped after the hooks so that those begun in them go as well.
void World::runDestroyHooks(GameObject& object) {
    object.destroyQueued_ = true;
    // Index loops: a hook may add components or children to the dying tree.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyQueued_) continue;
        c->destroyQueued_ = true;
        disable(*c);
        if (c->awoken_) c->onDestroy();
        forgetTimers(*c);
    }
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.children_.size(); ++i) runDestroyHooks(*object.children_[i]);
}

void World::destroyNow(GameObject& object) {
    Handle<GameObject> alive(&object);
    runDestroyHooks(object);
    if (!alive) return;
    std::unique_ptr<GameObject> owned;
    if (object.parent_ || object.scene_) object.detachFromParent(owned);
    // `owned` frees the tree here; every handle into it dies.
}

void World::forgetTimers(Component& c) {
    routines_.stopAll(c);
    scheduler_.cancelAll(c);
}

// The erase at the end frees c, so the hook lists, routines and timed calls must have let go of it
// before then.
void World::destroyNow(Component& c) {
    c.destroyQueued_ = true;
    disable(c);
    if (c.awoken_) c.onDestroy();
    forgetTimers(c);
    auto& list = c.object_->components_;
    std::erase_if(list, [&](auto& p) { return p.get() == &c; });
}

void World::sweepDestroyed() {
    // Hooks run here may ask for more destructions; those go in this sweep too.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Each round works on a batch moved out of the member lists, so hooks can add to them
        // while it runs. The handle and flag checks skip what was asked for twice or has already
        // gone with its parent.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components)
            if (Component* c = h.get(); c && !c->destroyQueued_) destroyNow(*c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objects)
            if (GameObject* o = h.get(); o && !o->destroyQueued_) destroyNow(*o);
    }
}

// ---- scenes -----------------------------------------------------------------

void World::loadScene(std::string_view name) {
    int index = resources_->buildIndex(name);
    if (index < 0) {
        log_.error("Scene \"" + std::string(name) + "\" is not in the build list");
        return;
    }
    // Only a note: code after the call goes on in the old scene until the load is applied. If
    // several loads are asked for before that, the last valid one wins.
    pendingScene_ = index;
}

void World::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(resources_->buildList().size())) {
        log_.error("no scene at build position " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = buildIndex;
}

void World::applySceneLoad() {
    if (!pendingScene_) return;
    int index = *pendingScene_;
    // Cleared before any hook runs, so that a load asked for by a hook of either scene stays
    // pending for the next call.
    pendingScene_.reset();
    const std::string& name = resources_->buildList()[std::size_t(index)];
    const nlohmann::json* data = resources_->scene(name);
    if (!data) {
        log_.error("Scene \"" + name + "\" has no data");
        return;
    }

    // The old scene goes first, with its hooks, then the new one comes alive.
    while (!activeScene_->roots_.empty()) destroyNow(*activeScene_->roots_.back());
    sweepDestroyed();
    activeScene_ = std::make_unique<Scene>(name, index);

    TreeBuilder builder(*this, "scenes/" + name);
    auto roots = builder.buildScene(*data);
    for (const auto& e : builder.errors()) log_.error(e);
    // All roots are placed and marked before the first hook runs, so an awake in the first root
    // already sees the last one in its new state.
    std::vector<Handle<GameObject>> changed;
    for (auto& root : roots) {
        root->scene_ = activeScene_.get();
        activeScene_->roots_.push_back(std::move(root));
        markActive(*activeScene_->roots_.back(), changed);
    }
    runActiveHooks(changed);
    sceneLoaded.emit(*activeScene_);
    observe({{"type", "scene"}, {"name", name}, {"index", index}});
    sweepDestroyed();
}

// ---- look-ups ---------------------------------------------------------------

GameObject* World::findFirst(const std::function<bool(GameObject&)>& matches,
                             bool includeInactive) {
    // Walks depth first, each parent before its children, through the active scene and then the
    // persistent one. An object being destroyed, or an inactive one when those are not wanted,
    // hides its whole subtree.
    std::function<GameObject*(GameObject&)> walk = [&](GameObject& o) -> GameObject* {
        if (o.destroyQueued_ || (!includeInactive && !o.activeInHierarchy_)) return nullptr;
        if (matches(o)) return &o;
        for (std::size_t i = 0; i < o.children_.size(); ++i)
            if (GameObject* found = walk(*o.children_[i])) return found;
        return nullptr;
    };
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()})
        for (std::size_t i = 0; i < scene->roots_.size(); ++i)
            if (GameObject* found = walk(*scene->roots_[i])) return found;
    return nullptr;
}

void World::forEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) {
    findFirst(
        [&](GameObject& o) {
            visit(o);
            return false;
        },
        includeInactive);
}

GameObject* World::findRoot(std::string_view name) {
    if (GameObject* o = activeScene_->findRoot(name)) return o;
    return persistentScene_->findRoot(name);
}

GameObject* World::find(std::string_view name) {
    // With a slash, the first part names a root and the rest is looked up below it:
    // "Menu/Panel/Title" asks the root "Menu" for "Panel/Title". An inactive result counts as not
    // found.
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        GameObject* root = findRoot(name.substr(0, slash));
        GameObject* o = root ? root->find(name.substr(slash + 1)) : nullptr;
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    return findFirst([&](GameObject& o) { return o.name() == name; });
}

GameObject* World::findWithTag(std::string_view tag) {
    return findFirst([&](GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    forEachObject(
        [&](GameObject& o) {
            if (o.tag() == tag) found.push_back(&o);
        },
        false);
    return found;
}

void World::setAlias(std::string name, GameObject* object) {
    if (object)
        aliases_[std::move(name)] = object;
    else
        aliases_.erase(name);
}

GameObject* World::alias(std::string_view name) {
    auto it = aliases_.find(name);
    if (it == aliases_.end()) return nullptr;
    GameObject* o = it->second.get();
    return o && !o->destroyQueued_ ? o : nullptr;
}

// ---- per-frame hook lists ----------------------------------------------------

void World::HookList::add(Component& c) {
    if (c.*slot_ >= 0) return;  // a hook may have added it already
    c.*slot_ = int(items_.size());
    items_.push_back(&c);
}

// Leaves a hole instead of closing the gap, so the others keep their slots even when a hook
// disables a component while the list is being walked.
void World::HookList::remove(Component& c) {
    int& slot = c.*slot_;
    if (slot < 0) return;
    items_[std::size_t(slot)] = nullptr;
    slot = -1;
    ++holes_;
}

// Closes the holes in order and tells each component its new slot: [A, null, C] becomes [A, C],
// and C's slot goes from 2 to 1.
void World::HookList::compact() {
    std::size_t out = 0;
    for (Component* c : items_)
        if (c) {
            c->*slot_ = int(out);
            items_[out++] = c;
        }
    items_.resize(out);
    holes_ = 0;
}

}  // namespace engine
