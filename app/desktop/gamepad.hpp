#pragma once

#include <SDL.h>

#include <glm/glm.hpp>

namespace engine {
class Input;
}

namespace desktop {

// SDL's game controllers as the keyboard and mouse: the left stick walks and
// drives (the axes, and their keys for the touch pedals), the right stick
// looks, the right and left triggers are the throttle and reverse (W, S); A is
// Space (jump, brake), B is E (get in or out), X is F (fire), Y is C (view),
// the shoulders are Shift (run, boost), Back is M (map), Start is Escape.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // A controller event: plugged in or out, a button, a stick.
    void handle(const SDL_Event& event, engine::Input& input);
    // Before each frame: the right stick turns the view by how long it is held.
    void update(engine::Input& input, double realSeconds) const;

private:
    void stick(engine::Input& input, const char* axis, const char* plus, const char* minus,
               float value);

    glm::vec2 look_{0.f};  // the right stick, -1..1 each way (y up)
};

// A stick's value in -1..1 with its dead zone taken out.
float stickValue(Sint16 raw);

}  // namespace desktop
