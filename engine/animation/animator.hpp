#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {

// Which state each layer of an object's animation is in, and for how long, on
// game time. Headless there are no poses: the state is what a front end shows
// and what game code asks about. Transitions are checked every frame, in their
// listed order, one per layer per frame.
class Animator : public Component {
public:
    static void describe(ClassBuilder<Animator>& c);

    std::vector<AnimatorState> states;
    // The state each layer starts in, by layer; missing or empty: the layer's first state.
    std::vector<std::string> defaultStates;
    std::vector<AnimatorTransition> transitions;
    float speed = 1;

    // Switches the layer to the state, from its beginning; the state it is
    // already in goes on undisturbed. An unknown state is a warning.
    void play(std::string_view state, int layer = 0);
    std::string currentState(int layer = 0) const;  // "" for a layer without states
    bool isInState(std::string_view state, int layer = 0) const;
    // Plays of the current state so far: 0.5 is halfway through the first.
    float normalizedTime(int layer = 0) const;
    int layerCount() const;

    // Parameters, for game code and transitions; an unset one is 0 or false.
    // A trigger is a bool that the transition it fires resets.
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setBool(std::string_view name, bool value) { setInteger(name, value ? 1 : 0); }
    bool getBool(std::string_view name) const { return getInteger(name) != 0; }
    void setTrigger(std::string_view name) { setInteger(name, 1); }
    void resetTrigger(std::string_view name) { setInteger(name, 0); }

    void awake() override;
    // Re-enabled animators start over from their default states, parameters kept.
    void onEnable() override;
    void update() override;

private:
    struct Layer {
        int state = -1;  // index into `states`; -1: the default state, not yet entered
        float time = 0;
    };

    int findState(std::string_view name, int layer) const;
    int defaultState(int layer) const;
    int stateOf(int layer) const;
    Layer& enterLayer(int layer);
    bool fires(const AnimatorTransition& t, int layer) const;

    std::vector<Layer> layers_;
    std::map<std::string, int, std::less<>> parameters_;
};

}  // namespace engine
