/*
 * Keeps one black overlay alive across scenes and drives its alpha. The first fader to wake enters
 * itself in a service of the world, where instance() finds it. Fades run as tweens that end in
 * ChangeAlpha(), and each scene load cancels them through clear().
 */
#include "game/missions/fader.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/world/world.hpp"
#include "game/missions/text_args.hpp"

namespace game {

namespace {

struct FaderInstance {
    engine::Handle<fader> live;
};

}  // namespace

void fader::describe(engine::ClassBuilder<fader>& c) {
    c.field("Fader", &fader::Fader)
        .call("FadeIn", boolArgument(&fader::FadeIn))
        .call("ChangeAlpha", floatArgument(&fader::ChangeAlpha));
}

fader* fader::instance(engine::World& world) {
    return world.service<FaderInstance>().live.get();
}

void fader::awake() {
    engine::Handle<fader>& live = world().service<FaderInstance>().live;
    // A second fader leaves before it connects to the signal, so sceneLoaded_ stays empty and
    // onDestroy() has nothing to disconnect.
    if (live && live.get() != this) {
        world().destroy(&gameObject());
        return;
    }
    live = this;
    world().dontDestroyOnLoad(gameObject());
    // A cut-scene's fade belongs to its scene: the next scene starts clear.
    sceneLoaded_ = world().sceneLoaded.connect([this](engine::Scene&) { clear(); });
}

void fader::onDestroy() {
    if (sceneLoaded_) world().sceneLoaded.disconnect(*sceneLoaded_);
}

void fader::clear() {
    // The tween has to go first, or its next step would overwrite the zero alpha set below.
    world().tweens().kill(this);
    ChangeAlpha(0.f);
}

void fader::FadeIn(bool fade) {
    // The goal is always the opposite end: true runs from 1 to 0, false from 0 to 1.
    float from = fade ? 1.f : 0.f;
    // Owned by this component, so the tween ends with it.
    world().tweens().value(this, from, 1.f - from, kFadeSeconds,
                           [this](float alpha) { ChangeAlpha(alpha); });
}

void fader::ChangeAlpha(float alpha) {
    if (Fader) Fader->color = {0.f, 0.f, 0.f, alpha};
}

}  // namespace game
