#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The classic loading scene (scene "Loading"): two seconds after it starts it
// loads the mission that the stored level number names.
class Loadingscene : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Loadingscene>& c);

    static constexpr double kDelay = 2.0;  // seconds of game time

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void levelstart();
};

// The loading text with its running dots, a backdrop that fades in, and a
// turn of its own object every frame.
class loadRotater : public engine::Component {
public:
    static void describe(engine::ClassBuilder<loadRotater>& c);

    static constexpr const char* kText = "Loading.";
    static constexpr std::size_t kLongest = 10;  // characters: "Loading..."

    engine::Handle<engine::GameObject> bg;
    engine::Handle<engine::Text> loadingTxt;

    void awake() override;
    void update() override;
    void addDot();
};

// Turns its object about the depth axis by `num` degrees every frame.
class LoadingWheel : public engine::Component {
public:
    static void describe(engine::ClassBuilder<LoadingWheel>& c);

    float num = 0;

    void update() override;
};

}  // namespace game
