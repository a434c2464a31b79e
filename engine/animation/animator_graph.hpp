#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/field_codec_fwd.hpp"

namespace engine {

// Layers are few; the bound keeps a typo in content from sizing an animator.
constexpr int kMaxAnimatorLayers = 32;

// A state an Animator can be in. Content writes "Idle" or
// {"name": "Wave", "layer": 1, "length": 0.8}.
struct AnimatorState {
    std::string name;
    int layer = 0;
    float length = 1;  // seconds of one play at speed 1
};

// "In `layer`, from `from` (empty: any state), go to `to` when the conditions
// hold." Content: {"to": "Walk", "parameter": "Moving", "equals": 1}, a trigger
// {"to": "Punch", "trigger": "Punch"}, or an end of play
// {"from": "Punch", "to": "Idle", "exitTime": 1}.
struct AnimatorTransition {
    int layer = 0;
    std::string from;
    std::string to;
    std::string parameter;  // empty: no parameter condition
    int equals = 0;
    bool consumesTrigger = false;  // firing resets `parameter`
    float exitTime = -1;           // >= 0: only once the normalized time reaches it
};

template <>
struct FieldCodec<AnimatorState> {
    static void read(AnimatorState& out, JsonView j, LoadContext& ctx);
    static void write(const AnimatorState& v, nlohmann::json& out);
};

template <>
struct FieldCodec<AnimatorTransition> {
    static void read(AnimatorTransition& out, JsonView j, LoadContext& ctx);
    static void write(const AnimatorTransition& v, nlohmann::json& out);
};

}  // namespace engine
