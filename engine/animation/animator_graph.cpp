/*
 * Reads and writes the states and transitions of an animator as JSON. The readers report problems
 * to the load context and mostly carry on, so one load can show several mistakes. A trigger has no
 * field of its own: it is stored as a parameter that must equal 1, with a flag that it is
 * consumed, and the writer turns that back into a trigger key.
 */
#include "engine/animation/animator_graph.hpp"

#include "engine/core/field_codec.hpp"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

namespace {

// Goes through all members rather than stopping at the first stray one, so each misspelt key gets
// its own error. The callers read the known keys whatever it returns.
bool onlyKeys(JsonView j, std::initializer_list<std::string_view> keys, LoadContext& ctx) {
    bool ok = true;
    for (const auto& [key, value] : j.members())
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            ctx.error("unknown key \"" + std::string(key) + "\"");
            ok = false;
        }
    return ok;
}

// A missing key leaves the value as it was, which is how the defaults of the struct survive.
template <class V>
void readKey(JsonView j, const char* key, V& out, LoadContext& ctx) {
    if (auto it = j.find(key)) FieldCodec<V>::read(out, *it, ctx);
}

}  // namespace

void FieldCodec<AnimatorState>::read(AnimatorState& out, JsonView j, LoadContext& ctx) {
    // Shorthand: a bare string gives the name, while layer and length keep their values.
    if (j.is_string()) {
        out.name = j.string();
        return;
    }
    if (!j.is_object() || !j.contains("name"))
        return ctx.error("expected a state name or {\"name\": ...}");
    onlyKeys(j, {"name", "layer", "length"}, ctx);
    readKey(j, "name", out.name, ctx);
    readKey(j, "layer", out.layer, ctx);
    readKey(j, "length", out.length, ctx);
    if (out.layer < 0 || out.layer >= kMaxAnimatorLayers) {
        ctx.error("state \"" + out.name + "\": a layer is 0 to " +
                  std::to_string(kMaxAnimatorLayers - 1));
        out.layer = 0;  // the animator keeps a slot per layer number
    }
    if (out.length <= 0) ctx.error("state \"" + out.name + "\": a length is more than 0");
}

void FieldCodec<AnimatorState>::write(const AnimatorState& v, nlohmann::json& out) {
    out = {{"name", v.name}, {"layer", v.layer}, {"length", v.length}};
}

void FieldCodec<AnimatorTransition>::read(AnimatorTransition& out, JsonView j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("to")) return ctx.error("expected {\"to\": state, ...}");
    onlyKeys(j, {"layer", "from", "to", "parameter", "equals", "trigger", "exitTime"}, ctx);
    readKey(j, "layer", out.layer, ctx);
    readKey(j, "from", out.from, ctx);
    readKey(j, "to", out.to, ctx);
    readKey(j, "parameter", out.parameter, ctx);
    readKey(j, "exitTime", out.exitTime, ctx);
    // Parameters are ints, so true and false are accepted here as 1 and 0.
    if (auto it = j.find("equals")) {
        if (it->is_boolean())
            out.equals = it->boolean() ? 1 : 0;
        else
            FieldCodec<int>::read(out.equals, *it, ctx);
    }
    // Handled after equals so that the trigger's 1 wins: a trigger "hit" with equals 3 ends up as
    // parameter "hit" equal to 1.
    if (auto it = j.find("trigger")) {
        if (j.contains("parameter"))
            return ctx.error("a transition has a parameter or a trigger, not both");
        FieldCodec<std::string>::read(out.parameter, *it, ctx);
        out.equals = 1;
        out.consumesTrigger = true;
    }
}

// Optional keys are left out when they have no effect. A trigger is written without parameter,
// because the reader refuses the two together.
void FieldCodec<AnimatorTransition>::write(const AnimatorTransition& v, nlohmann::json& out) {
    nlohmann::json j = {{"layer", v.layer}, {"to", v.to}};
    if (!v.from.empty()) j["from"] = v.from;
    if (v.consumesTrigger) {
        j["trigger"] = v.parameter;
    } else if (!v.parameter.empty()) {
        j["parameter"] = v.parameter;
        j["equals"] = v.equals;
    }
    if (v.exitTime >= 0) j["exitTime"] = v.exitTime;
    out = std::move(j);
}

}  // namespace engine
