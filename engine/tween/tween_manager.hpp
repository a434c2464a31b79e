#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/fadeable.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_state.hpp"
#include "engine/tween/tween_target.hpp"

namespace engine {

// A component a fade can drive: an alpha group, an image, a text.
template <class F>
concept FadeableComponent = std::derived_from<F, Component> && std::derived_from<F, Fadeable>;

// Every running tween of a game instance, in one flat array in creation order
// (so the newest of two tweens on one property wins). A tween starts from its
// target's value when it starts playing (after its delay), unless given
// `from`, and is removed once it completes, is killed or its target is
// destroyed. A null target makes an inert tween.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Tween move(TweenTarget target, const glm::vec3& to, float duration);  // world position
    Tween localMove(TweenTarget target, const glm::vec3& to, float duration);
    // Rotations turn each axis the short way to the target; `from` sets the
    // start for a longer turn.
    Tween rotate(TweenTarget target, const glm::vec3& eulerDegrees, float duration);  // world
    Tween localRotate(TweenTarget target, const glm::vec3& eulerDegrees, float duration);
    Tween scale(TweenTarget target, const glm::vec3& to, float duration);       // local scale
    Tween anchorMove(TweenTarget target, const glm::vec2& to, float duration);  // UI rectangle
    template <FadeableComponent F>
    Tween fade(F* target, float to, float duration) {
        return fade(TweenTarget(target), target, to, duration);
    }
    template <FadeableComponent F>
    Tween fade(F& target, float to, float duration) {
        return fade(&target, to, duration);
    }
    // A float from `from` to `to`, handed to `onValue` every frame it plays.
    Tween value(TweenTarget owner, float from, float to, float duration,
                std::function<void(float)> onValue);
    // With an owner, the sequence and its callbacks end when the owner is destroyed.
    Sequence sequence(TweenTarget owner = {});

    // Every tween of the object (its components' too), or of the component.
    void kill(TweenTarget target, bool complete = false);
    void killAll(bool complete = false);
    // Every tween whose target object passes `owned` (a scene being left...).
    void killWhere(const std::function<bool(const GameObject&)>& owned);
    bool isTweening(TweenTarget target) const;
    std::size_t count() const;  // live tweens, those in sequences included

    // Advances every tween by its time stream's delta of this frame. Tweens
    // made by callbacks meanwhile start with the next frame.
    void advance(const Time& time);

private:
    friend class Tween;
    friend class Sequence;

    std::size_t add(TweenKind kind, const TweenTarget& target);
    Tween make(TweenKind kind, const TweenTarget& target, const glm::vec3& end, float duration);
    Tween fade(const TweenTarget& target, Fadeable* fadeable, float to, float duration);
    std::optional<std::size_t> indexOf(TweenId id) const;
    TweenState* find(TweenId id);
    bool targetAlive(const TweenState& w) const { return !w.life.expired(); }
    bool matches(std::size_t index, const TweenTarget& target) const;

    bool playInsideLoop(std::size_t index, double elapsed);
    void seek(std::size_t index, double elapsed);
    void render(std::size_t index, float progress, bool callbacks = true);
    void apply(std::size_t index, float progress);
    void rewind(std::size_t index);
    void captureStart(std::size_t index);
    void seekTimeline(std::size_t index, float position, bool callbacks);
    bool moveTimeline(std::size_t index, double to, bool callbacks, bool forwardPass);
    bool fire(std::size_t index, std::uint32_t epoch, std::function<void()> TweenHooks::*hook);
    bool fireUpdate(std::size_t index, std::uint32_t epoch);
    bool stillPlaying(std::size_t index, std::uint32_t epoch) const;

    void restart(std::size_t index);
    void finish(std::size_t index);
    void markDead(std::size_t index);
    void removeDead();

    void insert(TweenId sequence, float at, Tween tween);
    void insertCallback(TweenId sequence, float at, std::function<void()> callback);
    void extend(TweenId sequence, float seconds);
    bool layingOut(std::size_t sequence) const;
    void place(std::size_t sequence, SequenceStep step);

    // Index for index, one tween; in creation order, so sorted by id.
    std::vector<TweenState> tweens_;
    std::vector<TweenInfo> infos_;
    TweenId nextId_ = 1;
    bool anyDead_ = false;           // dead tweens wait for the end of advance() to be removed
    std::shared_ptr<char> forever_;  // the life of tweens without an owner
};

}  // namespace engine
