#pragma once

#include <string>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

// Scripts that mission scenes carry without any behaviour of their own; they
// stay so that the scenes that name them load.

// A speech line and the label meant for it.
class Speech : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Speech>& c);
    engine::Handle<engine::Text> gangstertext;
    std::string gangster;
};

class CBMessages : public engine::Component {
public:
    static void describe(engine::ClassBuilder<CBMessages>& c);
    void showInterstitial() {}
};

class bus_ads : public engine::Component {};

}  // namespace game
