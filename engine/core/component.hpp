#pragma once

#include <string>
#include <string_view>

#include <cstdint>

#include "engine/core/handle.hpp"
#include "engine/core/time_stream.hpp"

namespace engine {

class ClassInfo;
class Collider;
class GameObject;
class Log;
class Routine;
class SceneTree;
class Transform;
class World;
struct Collision;
struct PointerEvent;

using RoutineId = std::uint64_t;
using TimedCallId = std::uint64_t;

// A scene script. The engine calls its hooks in the order of the frame (see
// World::tick); a component never deletes itself, it asks SceneTree::destroy.
class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    SceneTree& tree() const;
    Log& log() const;
    const ClassInfo& classInfo() const { return *info_; }
    const std::string& className() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // Routines and timed calls belong to this component and end with it, or
    // when its scene is being left; then none starts (the id is 0). They are
    // defined with the timers, in engine/time.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    TimedCallId invoke(std::string_view method, double delay, TimeStream stream = TimeStream::Game);
    TimedCallId invokeRepeating(std::string_view method, double delay, double interval,
                                TimeStream stream = TimeStream::Game);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Contacts reported by the physics step, whichever side moved.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}

    // Pointer events routed by the UI.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onScroll(const PointerEvent&) {}

private:
    friend class SceneTree;
    friend class GameObject;
    friend class TreeBuilder;

    GameObject* object_ = nullptr;
    const ClassInfo* info_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not
    bool startQueued_ = false;
    bool started_ = false;
    bool destroyQueued_ = false;
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
};

}  // namespace engine
