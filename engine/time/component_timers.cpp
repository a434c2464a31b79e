// A component's routines and timed calls, kept with the timers that run them.
#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/time/time.hpp"

namespace engine {

// The routine runs to its first wait inside this call, so its effects may show before the id is
// returned. An id of 0 means nothing was started.
RoutineId Component::startRoutine(Routine routine) {
    if (inLeavingScene(gameObject())) return 0;
    SceneTree& t = tree();
    return t.routines().start(*this, std::move(routine), t.time());
}

// Called from inside the routine itself, this only marks it: it runs on to its next suspension,
// and its frame is destroyed afterwards.
void Component::stopRoutine(RoutineId id) {
    tree().routines().stop(id);
}
void Component::stopAllRoutines() {
    tree().routines().stopAll(*this);
}

TimedCallId Component::invoke(std::string_view method, double delay, TimeStream stream) {
    return invokeRepeating(method, delay, -1, stream);
}

TimedCallId Component::invokeRepeating(std::string_view method, double delay, double interval,
                                       TimeStream stream) {
    if (inLeavingScene(gameObject())) return 0;
    // The name is resolved now, so a misspelt one is logged here and gives 0, not when the call
    // falls due.
    const MethodInfo* info = info_->method(method);
    if (!info) {
        log().error("no method \"" + std::string(method) + "\" on " + className());
        return 0;
    }
    // The call holds a handle, not `this`: if the component is gone when it falls due, nothing
    // happens. `info` is a bare pointer and must outlive the pending call.
    Handle<Component> self(this);
    Scheduler::Call call{[self, info] {
                             if (Component* c = self.get()) info->call(*c, "");
                         },
                         delay, interval, stream, std::string(method)};
    return tree().scheduler().add(this, std::move(call), tree().time());
}

void Component::cancelInvoke(std::string_view method) {
    tree().scheduler().cancel(*this, method);
}
void Component::cancelInvoke() {
    tree().scheduler().cancelAll(*this);
}
bool Component::isInvoking(std::string_view method) const {
    return tree().scheduler().pending(*this, method);
}

}  // namespace engine
