#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/time/time.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_state.hpp"

namespace engine {

class TweenManager;

// A small copyable handle to a tween, by id. Once the tween has ended (it
// completed, was killed or lost its target) every call does nothing.
// Set a tween up right after making it; a tween in a sequence is driven by
// the sequence, so only kill() acts on it directly.
class Tween {
public:
    Tween() = default;
    Tween(TweenManager& manager, TweenId id) : manager_(&manager), id_(id) {}

    Tween& ease(Ease kind);
    Tween& delay(float seconds);
    Tween& loops(int count, LoopType type = LoopType::Restart);  // -1: endless
    Tween& timeStream(TimeStream stream);
    // Starts from this value instead of the target's value when it starts; the
    // target takes it at once.
    Tween& from(float value);
    Tween& from(const glm::vec3& value);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onStepComplete(std::function<void()> callback);  // at the end of every loop
    Tween& onComplete(std::function<void()> callback);      // once, at the end of the last loop

    // complete: jump to the end (of the current loop when endless) and run the
    // completion callbacks first.
    void kill(bool complete = false);
    void pause();
    void play();
    void restart();  // from the start, delay included
    bool isActive() const;
    bool isPlaying() const;

    TweenId id() const { return id_; }

protected:
    friend class TweenManager;
    TweenState* state() const;
    TweenManager* manager_ = nullptr;
    TweenId id_ = 0;
};

// Tweens and callbacks on one timeline, looping and controlled as one tween.
// Lay a sequence out before it starts: steps added later are ignored.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence& append(Tween tween);  // after everything so far
    Sequence& join(Tween tween);    // alongside the step added last
    Sequence& insert(float at, Tween tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(float at, std::function<void()> callback);

    float duration() const;  // of one loop
};

}  // namespace engine
