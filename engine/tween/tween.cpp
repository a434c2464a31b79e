/*
 * Carries out calls on tween handles by looking the id up in the manager each time, so a handle
 * whose tween has ended finds nothing and does nothing. Setters write straight into the tween's
 * state; kill, restart and the sequence steps go through the manager, which also has timelines and
 * nested tweens to keep in order.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>

#include "engine/tween/tween_manager.hpp"

namespace engine {

TweenState* Tween::state() const {
    // The pointer leads into the manager's vector, so use it at once and do not keep it across
    // anything that may add tweens.
    return manager_ ? manager_->find(id_) : nullptr;
}

Tween& Tween::ease(Ease kind) {
    if (TweenState* w = state()) w->ease = kind;
    return *this;
}

Tween& Tween::delay(float seconds) {
    if (TweenState* w = state()) w->delay = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    if (TweenState* w = state()) {
        // Zero is stored as given but plays once, as the manager takes at least one loop.
        w->loops = count < 0 ? -1 : count;
        w->loopType = type;
    }
    return *this;
}

Tween& Tween::timeStream(TimeStream stream) {
    if (TweenState* w = state()) w->stream = stream;
    return *this;
}

Tween& Tween::from(float value) {
    return from(glm::vec3(value));
}

Tween& Tween::from(const glm::vec3& value) {
    auto index = manager_ ? manager_->indexOf(id_) : std::nullopt;
    if (!index) return *this;
    TweenState& w = manager_->tweens_[*index];
    if (w.kind == TweenKind::Sequence || !manager_->targetAlive(w)) return *this;
    w.start = value;
    // Marks the start as known, so that seek does not replace it with the target's own value.
    w.started = true;
    // Shows the start value now, even when a delay is still to come.
    manager_->render(*index, 0.f);
    return *this;
}

namespace {

TweenHooks& hooksOf(TweenState& w) {
    if (!w.hooks) w.hooks = std::make_unique<TweenHooks>();
    return *w.hooks;
}

}  // namespace

Tween& Tween::onUpdate(std::function<void()> callback) {
    if (TweenState* w = state()) {
        // Mirrors whether an update hook is set, so the per-frame fast path can tell without
        // following the hooks pointer.
        w->updateHook = bool(callback);
        // Shared, so that a running callback stays alive while it replaces itself.
        hooksOf(*w).update =
            callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
    }
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> callback) {
    if (TweenState* w = state()) hooksOf(*w).stepComplete = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (TweenState* w = state()) hooksOf(*w).complete = std::move(callback);
    return *this;
}

void Tween::kill(bool complete) {
    auto index = manager_ ? manager_->indexOf(id_) : std::nullopt;
    if (!index) return;
    if (complete)
        manager_->finish(*index);
    else
        manager_->markDead(*index);
}

void Tween::pause() {
    // A nested tween has its time set by its sequence, so pausing it alone has no meaning.
    if (TweenState* w = state(); w && !w->nested) w->paused = true;
}

void Tween::play() {
    if (TweenState* w = state(); w && !w->nested) w->paused = false;
}

void Tween::restart() {
    auto index = manager_ ? manager_->indexOf(id_) : std::nullopt;
    if (index && !manager_->tweens_[*index].nested) manager_->restart(*index);
}

bool Tween::isActive() const {
    return state() != nullptr;
}

bool Tween::isPlaying() const {
    auto index = manager_ ? manager_->indexOf(id_) : std::nullopt;
    if (!index || manager_->tweens_[*index].paused) return false;
    const TweenId parent = manager_->infos_[*index].parent;
    // Inside a sequence the answer depends on each sequence above: one paused outer sequence makes
    // this false.
    return !parent || Tween(*manager_, parent).isPlaying();
}

// ---- sequences ----------------------------------------------------------------

Sequence& Sequence::append(Tween tween) {
    if (manager_) manager_->insert(id_, duration(), tween);
    return *this;
}

Sequence& Sequence::join(Tween tween) {
    auto index = manager_ ? manager_->indexOf(id_) : std::nullopt;
    // After appending a 2 s tween to an empty sequence, lastStart is 0 and the joined tween starts
    // there too.
    if (index && manager_->infos_[*index].timeline)
        manager_->insert(id_, manager_->infos_[*index].timeline->lastStart, tween);
    return *this;
}

Sequence& Sequence::insert(float at, Tween tween) {
    if (manager_) manager_->insert(id_, at, tween);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (manager_) manager_->extend(id_, seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    if (manager_) manager_->insertCallback(id_, duration(), std::move(callback));
    return *this;
}

Sequence& Sequence::insertCallback(float at, std::function<void()> callback) {
    if (manager_) manager_->insertCallback(id_, at, std::move(callback));
    return *this;
}

float Sequence::duration() const {
    const TweenState* w = state();
    return w ? w->duration : 0.f;
}

}  // namespace engine
