/*
 * Runs a small state machine for each layer of an object. Every update adds to the time of the
 * layer's state, then takes the first listed transition whose conditions hold. Game code steers it
 * by playing states directly or by setting parameters, which all layers share in one map of ints.
 * A layer is entered lazily: until an update or a play touches it, queries answer with its default
 * state.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace engine {

void Animator::describe(ClassBuilder<Animator>& c) {
    c.field("states", &Animator::states)
        .field("defaultStates", &Animator::defaultStates)
        .field("transitions", &Animator::transitions)
        .field("speed", &Animator::speed)
        .call("Play", [](Animator& a, std::string_view state) { a.play(state); });
}

// One more than the highest layer number in use, so gaps count too: states in layers 0 and 2 give
// 3. Without states it is 0.
int Animator::layerCount() const {
    int count = 0;
    for (const auto& s : states) count = std::max(count, s.layer + 1);
    return count;
}

int Animator::findState(std::string_view name, int layer) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].layer == layer && states[i].name == name) return int(i);
    return -1;
}

// A default name that is not found in the layer falls through to the layer's first listed state;
// -1 means that the layer has no states.
int Animator::defaultState(int layer) const {
    if (std::size_t(layer) < defaultStates.size() && !defaultStates[std::size_t(layer)].empty())
        if (int named = findState(defaultStates[std::size_t(layer)], layer); named >= 0)
            return named;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].layer == layer) return int(i);
    return -1;
}

// Answers without entering the layer, so it can stay const; it gives the same state that
// enterLayer would pick.
int Animator::stateOf(int layer) const {
    if (layer < 0) return -1;
    if (std::size_t(layer) < layers_.size() && layers_[std::size_t(layer)].state >= 0)
        return layers_[std::size_t(layer)].state;
    return defaultState(layer);
}

// The reference points into layers_, so a later call that grows the vector invalidates it. The
// state is still -1 on return if the layer has no states.
Animator::Layer& Animator::enterLayer(int layer) {
    if (layers_.size() <= std::size_t(layer)) layers_.resize(std::size_t(layer) + 1);
    Layer& l = layers_[std::size_t(layer)];
    if (l.state < 0) l = {defaultState(layer), 0.f};
    return l;
}

void Animator::play(std::string_view state, int layer) {
    int index = findState(state, layer);
    if (index < 0) {
        log().warning("Animator on \"" + gameObject().name() + "\": no state \"" +
                      std::string(state) + "\" in layer " + std::to_string(layer));
        return;
    }
    // Entering first means that playing the default state on an untouched layer counts as already
    // being in it.
    Layer& l = enterLayer(layer);
    if (l.state != index) l = {index, 0.f};
}

std::string Animator::currentState(int layer) const {
    int index = stateOf(layer);
    return index >= 0 ? states[std::size_t(index)].name : std::string();
}

bool Animator::isInState(std::string_view state, int layer) const {
    int index = stateOf(layer);
    return index >= 0 && states[std::size_t(index)].name == state;
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || std::size_t(layer) >= layers_.size()) return 0;
    return layers_[std::size_t(layer)].state >= 0 ? layers_[std::size_t(layer)].time : 0;
}

void Animator::setInteger(std::string_view name, int value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end())
        parameters_.emplace(std::string(name), value);
    else
        it->second = value;
}

int Animator::getInteger(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0 : it->second;
}

void Animator::awake() {
    // Checked once here: a bad transition would otherwise be silently inert.
    for (const auto& t : transitions) {
        bool known =
            findState(t.to, t.layer) >= 0 && (t.from.empty() || findState(t.from, t.layer) >= 0);
        if (!known)
            log().warning("Animator on \"" + gameObject().name() + "\": a transition in layer " +
                          std::to_string(t.layer) + " names an unknown state (\"" + t.from +
                          "\" -> \"" + t.to + "\")");
    }
}

void Animator::onEnable() {
    layers_.clear();
}

// The layer must have been entered with a valid state, since both indexes are used unchecked. An
// empty from matches any state, an empty parameter asks for no value, and a negative exitTime sets
// no wait.
bool Animator::fires(const AnimatorTransition& t, int layer) const {
    const Layer& l = layers_[std::size_t(layer)];
    const AnimatorState& current = states[std::size_t(l.state)];
    if (!t.from.empty() && t.from != current.name) return false;
    if (!t.parameter.empty() && getInteger(t.parameter) != t.equals) return false;
    if (t.exitTime >= 0 && l.time < t.exitTime) return false;
    // Without this an any-state transition would restart its target every frame.
    return t.to != current.name || t.consumesTrigger;
}

void Animator::update() {
    float step = float(tree().time().deltaTime()) * speed;
    int count = layerCount();
    // Growing to full size here keeps enterLayer from reallocating inside the loop.
    if (layers_.size() < std::size_t(count)) layers_.resize(std::size_t(count));
    for (int layer = 0; layer < count; ++layer) {
        Layer& l = enterLayer(layer);
        if (l.state < 0) continue;
        // Time counts in plays, not seconds: at speed 1, half a second in a state of length 2 adds
        // 0.25. It is not wrapped at 1, so an exitTime of 2 waits for two plays. The floor avoids
        // dividing by zero.
        l.time += step / std::max(states[std::size_t(l.state)].length, 1e-6f);
        for (const auto& t : transitions) {
            if (t.layer != layer || !fires(t, layer)) continue;
            int target = findState(t.to, layer);
            if (target < 0) continue;
            // Reset at once, before the later layers are checked, so one trigger fires in one
            // layer only, the lowest whose transition is ready. A trigger that nothing takes stays
            // set for later frames.
            if (t.consumesTrigger) resetTrigger(t.parameter);
            layers_[std::size_t(layer)] = {target, 0.f};
            break;
        }
    }
}

}  // namespace engine
