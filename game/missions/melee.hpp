#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"

namespace game {

// A health bar is an Image whose fill is the health: every blow takes a fixed
// share off in single precision and the image clamps the result into 0..1, so
// ten tenths empty a full bar and so do 201 two-hundredths (200 leave a crumb).
void lowerBar(engine::Image* bar, float share);
bool isEmpty(const engine::Image* bar);

// On each of the player's fists: a blow that lands on one of the enemy's hit
// zones costs the enemy's bar a tenth; an empty bar wins the fight.
class Punching : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Punching>& c);

    engine::Handle<engine::Image> barz;                      // the enemy's bar
    engine::Handle<engine::GameObject> patiL, patiR, patiB;  // hit effects: left, right, body
    engine::Handle<engine::AudioSource> Kick;

    void comp();

    void start() override { CompBool = true; }
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool CompBool = true;  // the win is still to be shown
};

// On each of the enemy's fists: a blow on the player costs his bar 0.005. An
// empty bar loses the fight, as a player expects of a fist fight.
class PunchEnemy : public engine::Component {
public:
    static void describe(engine::ClassBuilder<PunchEnemy>& c);

    engine::Handle<engine::Image> barz;  // the player's bar
    engine::Handle<engine::GameObject> patiL;

    void failedz();

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
};

// A bar a button empties a tenth at a time, for trying the bars out.
class bar : public engine::Component {
public:
    static void describe(engine::ClassBuilder<bar>& c);

    engine::Handle<engine::Image> barz;

    void btn() { lowerBar(barz.get(), 0.1f); }
    void update() override;
};

}  // namespace game
