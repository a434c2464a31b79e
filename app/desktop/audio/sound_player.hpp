#pragma once

#include <memory>

namespace engine {
class World;
}

namespace desktop {

// Plays a game instance's sounds through SDL_mixer: the sound events the world
// reports, at their volumes, and keeps each playing sound at its source's
// current volume. Without an audio device it stays silent and the game goes on.
// Keep one at a time: SDL_mixer's channels belong to the whole process.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool hasDevice() const;
    // After each frame: starts and stops what the frame started and stopped.
    void update(engine::World& world);
    // Holds every sound (the window lost focus, a video plays), or lets it go on.
    void setPaused(bool paused);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace desktop
