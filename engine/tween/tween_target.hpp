#pragma once

#include <memory>

namespace engine {

class Component;
class GameObject;

// What a tween belongs to: an object, or a component (and so the component's
// object). The tween ends, silently, when its target is destroyed.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(GameObject* object);
    TweenTarget(GameObject& object) : TweenTarget(&object) {}
    TweenTarget(Component* component);
    TweenTarget(Component& component) : TweenTarget(&component) {}

    GameObject* object() const { return object_; }
    Component* component() const { return component_; }  // null for an object target
    const std::weak_ptr<char>& lifeToken() const { return life_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    GameObject* object_ = nullptr;
    Component* component_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
