#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;
class SceneTree;
class World;

// A node of a scene: a name, a tag, an active flag, a parent, children, a
// transform (and a UI rectangle for UI objects) and components. Objects own
// their children and components; SceneTree::destroy removes them at the end of
// the frame.
class GameObject : public Tracked {
public:
    GameObject(SceneTree& tree, std::string name);
    ~GameObject();

    World& world() const { return world_; }
    SceneTree& tree() const { return tree_; }
    Scene* scene() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyQueued() const { return destroyQueued_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    RectTransform* rect() { return rect_ ? &*rect_ : nullptr; }
    const RectTransform* rect() const { return rect_ ? &*rect_ : nullptr; }
    RectTransform& makeRect();

    GameObject* parent() const { return parent_; }
    GameObject& root();
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* child(std::size_t index) const;
    std::size_t childCount() const { return children_.size(); }
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsLastSibling();
    bool isChildOf(const GameObject& ancestor) const;
    // Moves this object under `parent` (null: to the root of its scene),
    // keeping its world position when asked.
    void setParent(GameObject* parent, bool keepWorldPosition = false);

    // The first direct child with that name, or a "/"-separated path of them.
    GameObject* find(std::string_view path) const;
    // The first descendant with that name, depth first.
    GameObject* findDescendant(std::string_view name) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T, class... Args>
    T* addComponent(Args&&... args);
    Component* addComponent(const ClassInfo& info);
    template <class T>
    T* getComponent() const;
    Component* getComponent(std::string_view className) const;
    template <class T>
    std::vector<T*> getComponents() const;
    // The first live component that is a T and that `matches` takes, in order.
    template <class T, class F>
    T* findComponent(F&& matches) const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // Calls the named method on every component that publishes it (no text:
    // a text method gets ""). False when none does.
    bool sendMessage(std::string_view method, std::optional<std::string_view> text = std::nullopt);

private:
    friend class SceneTree;
    friend class Scene;
    friend class TreeBuilder;
    Component* attach(std::unique_ptr<Component> component, const ClassInfo& info);
    void detachFromParent(std::unique_ptr<GameObject>& out);

    SceneTree& tree_;
    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the object enters a live tree
    bool destroyQueued_ = false;
    Scene* scene_ = nullptr;  // the scene of a root object
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::optional<RectTransform> rect_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    attach(std::move(component), ComponentRegistry::instance().of<T>());
    return raw;
}

template <class T, class F>
T* GameObject::findComponent(F&& matches) const {
    for (const auto& c : components_)
        if (T* t = componentAs<T>(c.get(), *c->info_); t && !c->destroyQueued_ && matches(t))
            return t;
    return nullptr;
}

template <class T>
T* GameObject::getComponent() const {
    return findComponent<T>([](T*) { return true; });
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    findComponent<T>([&](T* t) {
        found.push_back(t);
        return false;
    });
    return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    found = getComponents<T>();
    for (const auto& child : children_) {
        auto more = child->getComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace engine
