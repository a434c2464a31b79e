/*
 * Turns SDL controller events into the key, axis and look input that a keyboard and mouse would
 * give. handle() acts on buttons, the left stick and the triggers as their events come, but only
 * stores the right stick in look_, which update() then applies once a frame. stickValue() scales
 * stick and trigger readings first, so the push threshold applies after the dead zone is removed.
 */
#include "app/desktop/gamepad.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/input/input.hpp"

namespace desktop {

namespace {

constexpr float kDeadZone = 0.2f;
// Compared with the rescaled value, so the key goes down at 60% of the raw travel: (0.6 - 0.2) /
// 0.8 = 0.5.
constexpr float kKeyPush = 0.5f;    // a stick pushed this far holds its direction's key
constexpr float kLookRate = 160.f;  // degrees a second at full tilt

std::optional<std::string_view> buttonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "Space";
        case SDL_CONTROLLER_BUTTON_B:
            return "E";
        case SDL_CONTROLLER_BUTTON_X:
            return "F";
        case SDL_CONTROLLER_BUTTON_Y:
            return "C";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "LeftShift";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "M";
        case SDL_CONTROLLER_BUTTON_START:
            return "Escape";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "Right";
        default:
            return std::nullopt;
    }
}

}  // namespace

float stickValue(Sint16 raw) {
    // Sint16 reaches -32768, which would divide to just past -1, hence the floor.
    float value = std::max(static_cast<float>(raw) / 32767.f, -1.f);
    if (std::abs(value) < kDeadZone) return 0.f;
    // Rescaling lets the value grow from 0 at the edge of the dead zone instead of jumping to 0.2;
    // full tilt still gives 1.
    return std::copysign((std::abs(value) - kDeadZone) / (1.f - kDeadZone), value);
}

Gamepads::Gamepads() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Gamepads::~Gamepads() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::stick(engine::Input& input, const char* axis, const char* plus, const char* minus,
                     float value) {
    // A centred stick lets go of the axis instead of holding it at 0.
    if (value == 0.f)
        input.releaseAxis(axis);
    else
        input.setAxis(axis, value);
    input.setKey(plus, value >= kKeyPush);
    input.setKey(minus, value <= -kKeyPush);
}

void Gamepads::handle(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Kept open for the run; SDL closes what is still open when it quits.
            SDL_GameControllerOpen(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // A removal event carries an instance id, while the added event above carries a device
            // index. The lookup gives null for a pad that is not open.
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which))
                SDL_GameControllerClose(pad);
            input.releaseAxis("Horizontal");
            input.releaseAxis("Vertical");
            // Left set, this would keep update() turning the view.
            look_ = glm::vec2(0.f);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto key = buttonKey(event.cbutton.button))
                input.setKey(*key, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            float value = stickValue(event.caxis.value);
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    stick(input, "Horizontal", "D", "A", value);
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:  // down is positive on a stick
                    stick(input, "Vertical", "W", "S", -value);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    look_.x = value;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    look_.y = -value;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    input.setKey("W", value >= kKeyPush);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    input.setKey("S", value >= kKeyPush);
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

void Gamepads::update(engine::Input& input, double realSeconds) const {
    // SDL reports an axis when it changes, so a stick held still is applied from the stored value.
    // At full tilt a frame of 1/60 s adds 160 / 60, about 2.7 degrees.
    if (look_ != glm::vec2(0.f))
        input.addLook(look_ * (kLookRate * static_cast<float>(realSeconds)));
}

}  // namespace desktop
