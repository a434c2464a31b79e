#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

// The gun holster on the player: drawing the guns and putting them away, each
// with its animation, the models following when it has played.
class Shooting : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Shooting>& c);

    engine::Handle<engine::GameObject> Guns, hands, revalv, Crosshair;

    void EnabeGuns();
    void disableGuns();
    void gun();
    void gunactive();
    void gundiactive();
};

// On the player's gun mount: shows the gun bought in the shop ("GunNumber").
class Guncheck : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Guncheck>& c);

    engine::Handle<engine::GameObject> Gun1, Gun2, Gun3;

    void start() override;
};

// A projectile: flies off along its own forward when created.
class Bullet : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Bullet>&) {}
    void start() override;
};

// Where a shooting camera would stand and whom it follows; scenes carry it.
class ShootCame : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ShootCame>& c);

    engine::Handle<engine::GameObject> TargetPos, Player;
};

}  // namespace game
