/*
 * Keeps the object hierarchy: ownership, order among siblings, look-ups and the attaching of
 * components. An object is owned by its parent's child list or, for a root, by its scene's root
 * list, and moving it hands that ownership from one list to another. Changes that can affect
 * activity are passed to the SceneTree, which also runs the awake and enable step for components.
 * Look-ups here skip whatever is queued for destruction.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/scene_tree.hpp"

namespace engine {

GameObject::GameObject(SceneTree& tree, std::string name)
    : tree_(tree),
      world_(tree.world()),
      name_(std::move(name)),
      transform_(*this, tree.service<TransformClock>()) {}

GameObject::~GameObject() {
    // Children go first, so every handle into this tree is dead before its parent.
    children_.clear();
    // Implicit destruction would take components before children, as they are declared last; the
    // explicit clears reverse that.
    components_.clear();
}

// Only a root stores its scene, so the walk goes up first; the result is null for a tree not
// placed in one.
Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    tree_.refreshActive(*this);
}

RectTransform& GameObject::makeRect() {
    // Built once, so repeated calls return the same rectangle with its values intact.
    if (!rect_) rect_.emplace();
    return *rect_;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::size_t GameObject::siblingIndex() const {
    // An object with neither parent nor scene searches its own children, never finds itself and
    // gets 0.
    const auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
    auto* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    auto self = std::move(*it);
    list->erase(it);
    // The limit is taken after removal, so the index counts the other siblings: moving A to 2 in
    // [A, B, C] gives [B, C, A], and any larger index also means last.
    index = std::min(index, list->size());
    list->insert(list->begin() + std::ptrdiff_t(index), std::move(self));
}

void GameObject::setAsLastSibling() {
    setSiblingIndex(SIZE_MAX);
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// Needs a parent or a scene. The caller's pointer becomes the sole owner, so dropping it would
// destroy the object.
void GameObject::detachFromParent(std::unique_ptr<GameObject>& out) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    out = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    // isChildOf counts the object itself, so this refuses both self-parenting and cycles, which
    // would make the upward walks endless.
    if (parent == parent_ || (parent && parent->isChildOf(*this))) return;
    // Read before detaching, which clears the links that lead to the scene.
    Scene* home = parent ? nullptr : scene();
    if (!parent && !home) home = &tree_.activeScene();
    // Taken under the old parent, since the same local values can mean another place under the new
    // one.
    glm::vec3 worldPosition = transform_.position();
    glm::quat worldRotation = transform_.rotation();
    std::unique_ptr<GameObject> self;
    if (parent_ || scene_)
        detachFromParent(self);
    else
        return;  // a tree being built has no owner to move from
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        scene_ = home;
        home->roots_.push_back(std::move(self));
    }
    transform_.changed(Transform::Change::Reshaped);  // under a new parent, a new scale
    if (keepWorldPosition) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
    }
    tree_.refreshActive(*this);
}

// For "a/b" the first pass moves to child "a" and leaves "b", the second moves to "b" and ends. An
// empty path returns this object. The first live match is final: if it lacks the rest of the path,
// a sibling of the same name is not tried.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty() && o) {
        auto slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : o->children_)
            if (c->name_ == segment && !c->destroyQueued_) {
                next = c.get();
                break;
            }
        o = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(o);
}

// A match deep under the first child comes before a direct second child, and a queued child hides
// its whole subtree.
GameObject* GameObject::findDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->destroyQueued_) continue;
        if (c->name_ == name) return c.get();
        if (GameObject* found = c->findDescendant(name)) return found;
    }
    return nullptr;
}

Component* GameObject::addComponent(const ClassInfo& info) {
    if (!info.create) return nullptr;
    return attach(info.create(), info);
}

Component* GameObject::getComponent(std::string_view className) const {
    for (const auto& c : components_)
        if (c->info_->is(className) && !c->destroyQueued_) return c.get();
    return nullptr;
}

Component* GameObject::attach(std::unique_ptr<Component> component, const ClassInfo& info) {
    Component* raw = component.get();
    // Both links must be set before awake runs, because the component's accessors dereference
    // them.
    raw->object_ = this;
    raw->info_ = &info;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) tree_.runAwakeAndEnable(*raw);
    return raw;
}

bool GameObject::sendMessage(std::string_view method, std::optional<std::string_view> text) {
    bool received = false;
    // Index loop: a method may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyQueued_) continue;
        if (const MethodInfo* m = c->info_->method(method)) {
            received = true;
            // The call may destroy the component and even this object, so the handle is checked
            // before components_ is touched again.
            Handle<Component> alive(c);
            m->call(*c, text.value_or(""));
            if (!alive) break;
        }
    }
    return received;
}

// The root's own name is included, so C under B under root A gives "A/B/C".
std::string objectPath(const GameObject* object) {
    if (!object) return "";
    std::string path = object->name();
    for (const GameObject* p = object->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace engine
