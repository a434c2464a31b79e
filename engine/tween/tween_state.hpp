#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/time/time.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

class Component;
class Fadeable;
class GameObject;

using TweenId = std::uint64_t;

enum class LoopType : std::uint8_t {
    Restart,  // every loop starts again from the start value
    Yoyo,     // every other loop plays backwards
};

// What a tween drives.
enum class TweenKind : std::uint8_t {
    Move,
    LocalMove,
    Rotate,
    LocalRotate,
    Scale,
    AnchorMove,
    Fade,
    Value,
    Sequence,
};

// The callbacks of a tween, kept apart so that tweens without any stay small.
struct TweenHooks {
    std::function<void(float)> value;  // a value tween's receiver
    // Shared rather than copied for every frame it runs, so that it may replace itself.
    std::shared_ptr<const std::function<void()>> update;
    std::function<void()> stepComplete, complete;
};

// A tween or a callback placed on a sequence's timeline.
struct SequenceStep {
    float at = 0;
    float span = 0;  // a tween's delay and loops; 0 for a callback
    TweenId tween = 0;
    std::function<void()> callback;
    std::uint32_t firedPass = 0;  // a callback fires once per pass
};

struct SequenceTimeline {
    std::vector<SequenceStep> steps;  // by start time, then by insertion
    float end = 0;
    float lastStart = 0;  // where a joined step goes
    double playhead = 0;
    int loop = -1;                 // the loop of the sequence the playhead is in; -1: rewound
    std::uint32_t passSerial = 1;  // a new number for every pass over the timeline
};

// What every frame reads of a tween, packed small: the manager keeps these in
// one flat array and walks it once per frame.
struct TweenState {
    double elapsed = 0;  // seconds since it began, its delay included
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1: endless
    int loop = 0;   // the loop being played
    glm::vec3 start{0.f};
    glm::vec3 end{0.f};
    GameObject* object = nullptr;
    std::weak_ptr<char> life;
    std::unique_ptr<TweenHooks> hooks;
    TimeStream stream = TimeStream::Game;
    TweenKind kind = TweenKind::Value;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool started : 1 = false;  // the start value is known
    bool paused : 1 = false;
    bool completed : 1 = false;
    bool dead : 1 = false;
    bool nested : 1 = false;      // a sequence drives it
    bool finishing : 1 = false;   // jumping to its end; a kill(true) from its own callbacks waits
    bool updateHook : 1 = false;  // has an onUpdate callback: frames take the long way
};

// The rest of a tween, at the same index in an array beside the states.
struct TweenInfo {
    TweenId id = 0;
    TweenId parent = 0;       // the sequence that drives it
    std::uint32_t epoch = 0;  // changes when the tween is restarted or killed
    Component* component = nullptr;
    Fadeable* fadeable = nullptr;
    std::unique_ptr<SequenceTimeline> timeline;
};

}  // namespace engine
