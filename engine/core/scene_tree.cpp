/*
 * Drives objects and components through their lives: joining a tree, awake, enable, start,
 * per-frame updates, disable and destruction. A change of active state is first marked over the
 * whole subtree, then the hooks run from the collected handles. Enabling queues a component for
 * runStarts, and only a started one enters the update lists. Destruction requests wait in two
 * queues until sweepDestroyed. Hooks can call back into all of this, so flags are set before the
 * hook they guard, queues are moved out before they are walked, and handles reveal targets that
 * have died.
 */
#include "engine/core/scene_tree.hpp"

#include <algorithm>
#include <atomic>

namespace engine {

SceneTree::~SceneTree() = default;

void SceneTree::runStarts() {
    // Components enabled by a start hook go into the emptied member queue and wait for the next
    // call.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& handle : queue) {
        Component* c = handle.get();
        if (!c) continue;
        // Cleared before the checks, so that a component disabled while it waited can be queued
        // again by a later enable.
        c->startQueued_ = false;
        if (c->started_ || !c->enableCalled_ || c->destroyQueued_) continue;
        // Set before the hook: if start() disables and re-enables its component, enable takes the
        // started path and does not queue it again.
        c->started_ = true;
        c->start();
        // The hook may have destroyed or disabled the component. If enable has already put it in
        // the lists, add does nothing.
        if (handle && c->enableCalled_) {
            if (c->info_->updates) updates_.add(*c);
            if (c->info_->lateUpdates) lateUpdates_.add(*c);
        }
    }
}

void SceneTree::runUpdates() {
    updates_.forEach([](Component& c) { c.update(); });
}

void SceneTree::runLateUpdates() {
    lateUpdates_.forEach([](Component& c) { c.lateUpdate(); });
}

// ---- lifecycle -------------------------------------------------------------

void SceneTree::runAwakeAndEnable(Component& c) {
    // awake() may free its own component, after which `c` must not be touched.
    Handle<Component> alive(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
        if (!alive) return;
    }
    // Awake has run by now even for a component that is itself disabled; only the enable hook
    // depends on enabled_.
    if (c.enabled_ && !c.enableCalled_ && !c.destroyQueued_ && c.object_->activeInHierarchy_)
        enable(c);
}

// The first enable leads to the start queue, later ones straight to the update lists, so no update
// comes before start. enableCalled_ is set ahead of the hook so that a disable from inside it
// takes effect.
void SceneTree::enable(Component& c) {
    c.enableCalled_ = true;
    c.onEnable();
    if (!c.enableCalled_) return;  // disabled again by its own hook
    if (c.started_) {
        if (c.info_->updates) updates_.add(c);
        if (c.info_->lateUpdates) lateUpdates_.add(c);
    } else if (!c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

// Does nothing unless an enable came before, which keeps the two hooks paired. An entry in the
// start queue stays there, and runStarts drops it if the component is still disabled.
void SceneTree::disable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (c.updateSlot_ >= 0) updates_.remove(c);
    if (c.lateUpdateSlot_ >= 0) lateUpdates_.remove(c);
    c.onDisable();
}

void SceneTree::refreshActive(GameObject& object) {
    std::vector<Handle<GameObject>> changed;
    markActive(object, changed);
    runActiveHooks(changed);
}

// The whole subtree takes its new state first, so that every hook run for it
// sees its neighbours as they now are (a parent's awake finds its children).
void SceneTree::markActive(GameObject& object, std::vector<Handle<GameObject>>& changed) {
    // A root is live when it belongs to a scene, a child when its parent is active.
    bool live = object.parent_ ? object.parent_->activeInHierarchy_ : object.scene_ != nullptr;
    bool active = live && object.activeSelf_ && !object.destroyQueued_;
    // Children depend on this object only through its active state, so if that is unchanged the
    // subtree below is too.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    // Added before its children, so hooks run from parent to child.
    changed.emplace_back(&object);
    for (auto& child : object.children_) markActive(*child, changed);
}

void SceneTree::runActiveHooks(const std::vector<Handle<GameObject>>& changed) {
    for (const auto& handle : changed) {
        GameObject* object = handle.get();
        if (!object) continue;
        // Hooks may change an object's state again; each follows what it is now.
        bool active = object->activeInHierarchy_;
        // By index, since a hook may add components to this object.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            if (c.destroyQueued_) continue;
            // A hook has flipped the object's state, so the remaining components must not get
            // hooks for the old one.
            if (object->activeInHierarchy_ != active) break;
            if (active) {
                runAwakeAndEnable(c);
            } else {
                disable(c);
                componentDeactivated(c);  // routines end when their object leaves the active tree
            }
        }
    }
}

// ---- objects ----------------------------------------------------------------

void SceneTree::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    // Still valid after the moves below, which pass on ownership without moving the object itself.
    GameObject& o = *object;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        o.scene_ = activeScene_.get();
        activeScene_->roots_.push_back(std::move(object));
    }
    // Comes after the linking, because markActive reads the parent or the scene to decide whether
    // the object is live.
    refreshActive(o);
}

GameObject* SceneTree::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    adopt(std::move(object), parent);
    return raw;
}

// Only queues the request: the object stays active and can be found until the sweep.
// destroyQueued_ is set when the destroy hooks run, so two requests in one frame give two entries,
// and the sweep skips the second.
void SceneTree::destroy(GameObject* object) {
    if (!object || object->destroyQueued_) return;
    destroyObjects_.emplace_back(object);
}

void SceneTree::destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    destroyComponents_.emplace_back(component);
}

// Moves the whole tree that the object belongs to, as only roots are held by a scene. No hooks
// run, since changing scenes does not alter whether the tree is active.
void SceneTree::dontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.root();
    if (!root.scene_ || root.scene_ == persistentScene_.get()) return;
    auto& roots = root.scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &root; });
    auto owned = std::move(*it);
    roots.erase(it);
    root.scene_ = persistentScene_.get();
    persistentScene_->roots_.push_back(std::move(owned));
}

// Marks the object first, so that markActive counts it as inactive from here on. Its own
// components go before its children, each one disabled before its onDestroy.
void SceneTree::runDestroyHooks(GameObject& object) {
    object.destroyQueued_ = true;
    // Index loops: a hook may add components or children to the dying tree.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyQueued_) continue;
        c->destroyQueued_ = true;
        disable(*c);
        // Pairs with awake: a component that was never awoken gets no onDestroy.
        if (c->awoken_) c->onDestroy();
        componentDestroyed(*c);
    }
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.children_.size(); ++i) runDestroyHooks(*object.children_[i]);
}

void SceneTree::destroyNow(GameObject& object) {
    // A hook may free the object itself, and then there is nothing left to detach.
    Handle<GameObject> alive(&object);
    runDestroyHooks(object);
    if (!alive) return;
    std::unique_ptr<GameObject> owned;
    if (object.parent_ || object.scene_) object.detachFromParent(owned);
    // `owned` frees the tree here; every handle into it dies.
}

void SceneTree::destroyNow(Component& c) {
    c.destroyQueued_ = true;
    disable(c);
    if (c.awoken_) c.onDestroy();
    componentDestroyed(c);
    auto& list = c.object_->components_;
    // Frees the component, so `c` is dead after this line.
    std::erase_if(list, [&](auto& p) { return p.get() == &c; });
}

void SceneTree::sweepDestroyed() {
    // Hooks run here may ask for more destructions; those go in this sweep too.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Moved out so that requests made by hooks collect in the emptied queue for the next
        // round. Entries whose target died or had its hooks run along with its object are skipped.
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

void SceneTree::replaceActiveScene(std::unique_ptr<Scene> scene) {
    while (!activeScene_->roots_.empty()) destroyNow(*activeScene_->roots_.back());
    // The hooks just run may have queued more destructions, in the persistent scene too. They are
    // carried out while the old scene still exists.
    sweepDestroyed();
    activeScene_ = std::move(scene);
}

// Marks every root before the first hook runs, so an awake in the first root already finds the
// last one active.
void SceneTree::addSceneRoots(std::vector<std::unique_ptr<GameObject>> roots) {
    std::vector<Handle<GameObject>> changed;
    for (auto& root : roots) {
        root->scene_ = activeScene_.get();
        activeScene_->roots_.push_back(std::move(root));
        markActive(*activeScene_->roots_.back(), changed);
    }
    runActiveHooks(changed);
}

// A service that asks for another in its constructor is recorded after it, so the reverse order
// resets the dependent one first.
void SceneTree::tearDown() {
    activeScene_.reset();
    persistentScene_.reset();
    // The last made first: a service may use those there before it.
    for (auto n = servicesMade_.rbegin(); n != servicesMade_.rend(); ++n) services_[*n].reset();
    services_.clear();
    servicesMade_.clear();
}

// One counter serves all instances, so a tree may have empty slots for types used only elsewhere.
// It is atomic so that numbers stay distinct across threads.
std::size_t SceneTree::nextServiceNumber() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

// ---- look-ups ---------------------------------------------------------------

namespace {

// Tests an object before its children, depth first. One that is being destroyed, or is inactive
// when those are not wanted, hides its whole subtree.
GameObject* firstBelow(GameObject& o, const std::function<bool(GameObject&)>& matches,
                       bool includeInactive) {
    if (o.destroyQueued() || (!includeInactive && !o.activeInHierarchy())) return nullptr;
    if (matches(o)) return &o;
    // Index loop: `matches` may add children.
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* found = firstBelow(*o.child(i), matches, includeInactive)) return found;
    return nullptr;
}

}  // namespace

// Needs both scenes, so it cannot be called after tearDown.
GameObject* SceneTree::findFirst(const std::function<bool(GameObject&)>& matches,
                                 bool includeInactive) {
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()})
        for (std::size_t i = 0; i < scene->roots_.size(); ++i)
            if (GameObject* found = firstBelow(*scene->roots_[i], matches, includeInactive))
                return found;
    return nullptr;
}

void SceneTree::forEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) {
    findFirst(
        [&](GameObject& o) {
            // Returning false keeps findFirst walking through every object.
            visit(o);
            return false;
        },
        includeInactive);
}

// Unlike the default findFirst, this also returns inactive roots.
GameObject* SceneTree::findRoot(std::string_view name) {
    if (GameObject* o = activeScene_->findRoot(name)) return o;
    return persistentScene_->findRoot(name);
}

// "Menu/Panel/Title" looks up the root "Menu" and asks it for "Panel/Title"; only the first root
// of that name is tried. Without a slash, active objects at any depth are compared by name.
GameObject* SceneTree::find(std::string_view name) {
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        GameObject* root = findRoot(name.substr(0, slash));
        GameObject* o = root ? root->find(name.substr(slash + 1)) : nullptr;
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    return findFirst([&](GameObject& o) { return o.name() == name; });
}

GameObject* SceneTree::findWithTag(std::string_view tag) {
    return findFirst([&](GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> SceneTree::findAllWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    forEachObject(
        [&](GameObject& o) {
            if (o.tag() == tag) found.push_back(&o);
        },
        false);
    return found;
}

// A null object removes the name. The map holds weak handles, so an alias does not keep its object
// alive.
void SceneTree::setAlias(std::string name, GameObject* object) {
    if (object)
        aliases_[std::move(name)] = object;
    else
        aliases_.erase(name);
}

// Inactive objects are returned too. The entry of a destroyed object stays in the map and reads as
// null.
GameObject* SceneTree::alias(std::string_view name) {
    auto it = aliases_.find(name);
    if (it == aliases_.end()) return nullptr;
    GameObject* o = it->second.get();
    return o && !o->destroyQueued_ ? o : nullptr;
}

// ---- per-frame hook lists ----------------------------------------------------

void SceneTree::HookList::add(Component& c) {
    if (c.*slot_ >= 0) return;  // a hook may have added it already
    // The component remembers its own index, which lets remove work without a search. slot_
    // selects the field, so one component can be in both lists.
    c.*slot_ = int(items_.size());
    items_.push_back(&c);
}

// Leaves a null in place, because erasing would shift the items under a forEach that is still
// running.
void SceneTree::HookList::remove(Component& c) {
    int& slot = c.*slot_;
    if (slot < 0) return;
    items_[std::size_t(slot)] = nullptr;
    slot = -1;
    ++holes_;
}

// Slides the remaining components forward in order and rewrites their slots: {null, A, null, null,
// B} becomes {A, B} with slots 0 and 1. forEach calls it after its loop, once more than half the
// items are holes; here 3 exceeds 5 / 2 = 2.
void SceneTree::HookList::compact() {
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
