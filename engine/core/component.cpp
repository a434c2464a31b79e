#include "engine/core/component.hpp"

#include "engine/core/class_info.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}
Log& Component::log() const {
    return object_->world().log();
}
const std::string& Component::className() const {
    return info_->name;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_->activeInHierarchy() || !awoken_ || destroyQueued_) return;
    if (enabled)
        world().enable(*this);
    else
        world().disable(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
    World& w = world();
    return w.routines().start(*this, std::move(routine), w.time());
}

void Component::stopRoutine(RoutineId id) {
    world().routines().stop(id);
}
void Component::stopAllRoutines() {
    world().routines().stopAll(*this);
}

TimedCallId Component::invoke(std::string_view method, double delay, TimeStream stream) {
    return invokeRepeating(method, delay, -1, stream);
}

TimedCallId Component::invokeRepeating(std::string_view method, double delay, double interval,
                                       TimeStream stream) {
    const MethodInfo* info = info_->method(method);
    if (!info) {
        log().error("no method \"" + std::string(method) + "\" on " + className());
        return 0;
    }
    Handle<Component> self(this);
    Scheduler::Call call{[self, info] {
                             if (Component* c = self.get()) info->call(*c, "");
                         },
                         delay, interval, stream, std::string(method)};
    return world().scheduler().add(this, std::move(call), world().time());
}

void Component::cancelInvoke(std::string_view method) {
    world().scheduler().cancel(*this, method);
}
void Component::cancelInvoke() {
    world().scheduler().cancelAll(*this);
}
bool Component::isInvoking(std::string_view method) const {
    return object_->world().scheduler().pending(*this, method);
}

}  // namespace engine
