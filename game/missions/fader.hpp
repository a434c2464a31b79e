#pragma once

#include <optional>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/image.hpp"

namespace game {

// The full-screen black image that cut-scenes fade to and back from. One per
// game: it survives scene loads, and a fader that a later scene brings along
// removes itself. Every scene load leaves it clear.
class fader : public engine::Component {
public:
    static void describe(engine::ClassBuilder<fader>& c);

    static constexpr float kFadeSeconds = 0.8f;

    // The live fader, or null when no scene has made one.
    static fader* instance(engine::World& world);

    engine::Handle<engine::Image> Fader;

    // true: from black back to clear; false: from clear to black.
    void FadeIn(bool fade);
    void ChangeAlpha(float alpha);

    void awake() override;
    void onDestroy() override;

private:
    void clear();
    std::optional<engine::Signal<engine::Scene&>::Id> sceneLoaded_;
};

}  // namespace game
