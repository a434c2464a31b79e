#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "kit/camera/player_camera.hpp"

namespace engine {
class Image;
}

namespace kit {

// The aiming mark: its Image shows only while the player camera is in its
// shooting view.
class Crosshair : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Crosshair>& c);

    engine::Handle<PlayerCamera> playerCamera;  // default: the scene's

    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Handle<engine::Image> image_;
};

}  // namespace kit
