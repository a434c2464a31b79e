#pragma once

namespace engine {
class World;
}

namespace kit {

// What the driver asks of a vehicle this frame.
struct DriveInput {
    float throttle = 0;  // -1..1; below 0 backs up
    float steer = 0;     // -1..1; right is positive
    bool handBrake = false;
    bool shift = false;

    // From the touch slots in touch mode, else from the keyboard.
    static DriveInput read(engine::World& world);
};

}  // namespace kit
