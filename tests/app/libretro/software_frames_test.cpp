// The core in a frontend that offers no OpenGL context: frames come as a
// software framebuffer with each frame's sound, the pointer reaches the game, and a
// reset starts over.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <libretro.h>

#include "support/temp_folder.hpp"

namespace {

struct Frontend {
    std::string saves;
    std::vector<std::uint32_t> frame;
    unsigned width = 0, height = 0;
    int frames = 0;
    bool pressed = false;
    int16_t x = 0, y = 0;
    std::size_t soundFrames = 0;
    int loudest = 0;  // the loudest sample heard
};
Frontend* frontend;

bool environment(unsigned command, void* data) {
    switch (command) {
        case RETRO_ENVIRONMENT_SET_PIXEL_FORMAT:
            return *static_cast<retro_pixel_format*>(data) == RETRO_PIXEL_FORMAT_XRGB8888;
        case RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY:
            *static_cast<const char**>(data) = frontend->saves.c_str();
            return true;
        case RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME:
            return true;
        default:
            return false;  // no OpenGL context among them
    }
}

void video(const void* data, unsigned width, unsigned height, size_t pitch) {
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data, RETRO_HW_FRAME_BUFFER_VALID);
    frontend->width = width, frontend->height = height;
    frontend->frame.resize(std::size_t(width) * height);
    for (unsigned row = 0; row < height; ++row)
        std::memcpy(&frontend->frame[std::size_t(row) * width],
                    static_cast<const char*>(data) + row * pitch, width * 4);
    ++frontend->frames;
}

size_t audio(const int16_t* samples, size_t frames) {
    frontend->soundFrames += frames;
    for (std::size_t i = 0; i < frames * 2; ++i)
        frontend->loudest = std::max(frontend->loudest, std::abs(int(samples[i])));
    return frames;
}
void poll() {}
int16_t state(unsigned port, unsigned device, unsigned index, unsigned id) {
    if (port != 0 || device != RETRO_DEVICE_POINTER || index != 0) return 0;
    return id == RETRO_DEVICE_ID_POINTER_PRESSED ? frontend->pressed
           : id == RETRO_DEVICE_ID_POINTER_X     ? frontend->x
           : id == RETRO_DEVICE_ID_POINTER_Y     ? frontend->y
                                                 : 0;
}

template <class F>
F symbol(void* core, const char* name) {
    return reinterpret_cast<F>(dlsym(core, name));
}

TEST(SoftwareFrames, TheMenuShowsTapsReachItAndAResetStartsOver) {
    support::TempFolder folder;
    Frontend front{.saves = folder.path().string()};
    frontend = &front;
    void* core = dlopen(CORE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(core, nullptr) << dlerror();
    symbol<void (*)(retro_environment_t)>(core, "retro_set_environment")(environment);
    symbol<void (*)(retro_video_refresh_t)>(core, "retro_set_video_refresh")(video);
    symbol<void (*)(retro_audio_sample_batch_t)>(core, "retro_set_audio_sample_batch")(audio);
    symbol<void (*)(retro_input_poll_t)>(core, "retro_set_input_poll")(poll);
    symbol<void (*)(retro_input_state_t)>(core, "retro_set_input_state")(state);
    symbol<void (*)()>(core, "retro_init")();
    ASSERT_TRUE(symbol<bool (*)(const retro_game_info*)>(core, "retro_load_game")(nullptr));
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) symbol<void (*)()>(core, "retro_run")();
    };
    auto colours = [&] {
        return std::set<std::uint32_t>(front.frame.begin(), front.frame.end()).size();
    };

    run(120);
    EXPECT_EQ(front.frames, 120);
    EXPECT_EQ(front.width, 1280u);
    EXPECT_GT(colours(), 50u);
    EXPECT_EQ(front.soundFrames, 120u * 48000 / 60);  // two seconds at the core's rate
    EXPECT_GT(front.loudest, 1000);                   // the menu's music
    const std::vector<std::uint32_t> menu = front.frame;

    // PLAY, in the middle of the picture a little below, opens the level map.
    front.x = 0, front.y = 0x7fff * 14 / 100;
    front.pressed = true;
    run(2);
    front.pressed = false;
    run(60);
    const std::vector<std::uint32_t> tapped = front.frame;

    // The same time passes again from the start, untouched: the same menu, and no map.
    symbol<void (*)()>(core, "retro_reset")();
    run(120);
    EXPECT_EQ(front.frame, menu);
    run(62);
    EXPECT_NE(front.frame, tapped);

    symbol<void (*)()>(core, "retro_unload_game")();
    symbol<void (*)()>(core, "retro_deinit")();
    // The core stays loaded, as in a frontend that exits with it: the GL drivers it brings
    // keep a few strings to the end, and once unloaded the leak checker cannot tell their
    // allocations from the game's.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "citymissions" / "prefs.db"));
}

}  // namespace
