/*
 * Reaches a component's surroundings through the object and class info set when it is attached, so
 * these accessors cannot be used earlier, for example in a constructor.
 */
#include "engine/core/component.hpp"

#include "engine/core/class_info.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}
SceneTree& Component::tree() const {
    return object_->tree();
}
Log& Component::log() const {
    return object_->tree().log();
}
const std::string& Component::className() const {
    return info_->name;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awake, on an inactive object or once destruction is queued, only the flag changes.
    if (!object_->activeInHierarchy() || !awoken_ || destroyQueued_) return;
    if (enabled)
        tree().enable(*this);
    else
        tree().disable(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy();
}

}  // namespace engine
