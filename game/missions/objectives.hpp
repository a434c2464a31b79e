#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

// The vehicle and target objectives: each watches its zones for one tag and
// shows a result panel a moment after the contact. Those with CompBool show
// their win at most once.

// On the delivery vehicle: reaching the box's destination wins.
class carreached : public engine::Component {
public:
    static void describe(engine::ClassBuilder<carreached>& c);
    void LevelComplete();
    void start() override { CompBool = true; }
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool CompBool = true;
};

// The beach: the first person hit is swapped for a ragdoll and wins.
class beachcartrig : public engine::Component {
public:
    static void describe(engine::ClassBuilder<beachcartrig>& c);
    engine::Handle<engine::GameObject> Ragdollz;
    void lcz();
    void start() override { CompBool = true; }
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool CompBool = true;
};

// On the ambulance or bus: a first zone reveals the next one, the parking wins.
class ambulancecomp : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ambulancecomp>& c);
    engine::Handle<engine::GameObject> bustrigger;
    void comp();
    void start() override { CompBool = true; }
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool CompBool = true;
};

// On the drug driver: the vehicle's hit collider knocks him down and wins.
class Drugcolcheck : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Drugcolcheck>& c);
    engine::Handle<engine::GameObject> Ragdollz;
    void LCMP();
    void onTriggerEnter(engine::Collider& other) override;
};

// The hood: the first contact with the car wins, any contact with the gang fails.
class enemycheck : public engine::Component {
public:
    static void describe(engine::ClassBuilder<enemycheck>& c);
    engine::Handle<engine::GameObject> Ragdols;
    int i = 0;  // car contacts so far
    void Lcd();
    void LFD();
    void ShowAd();
    void tim();
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
