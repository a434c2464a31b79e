/* City Missions as a libretro core: a host of the C interface that a libretro
 * frontend (RetroArch) loads. Frames go out as a software framebuffer, the
 * frontend's pointer (the mouse, a touch screen) and joypad come in, the
 * saves live in the frontend's save folder, and the game's messages are
 * answered by the policy a development host has: each channel request gets
 * the defaults, each rewarded video counts as watched, and the game's short
 * texts for the player show as the frontend's messages. */
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <libretro.h>

#include "citymissions.h"

/* The sample rate must stay a multiple of the frame rate: 48000 / 60 gives exactly 800 stereo
   frames for each run, and a remainder would be cut off. */
enum { kWidth = 1280, kHeight = 720, kSampleRate = 48000, kFps = 60 };

static retro_environment_t environment;
static retro_video_refresh_t video;
static retro_audio_sample_batch_t audio_batch;
static retro_input_poll_t input_poll;
static retro_input_state_t input_state;
static retro_log_printf_t frontend_log;

/* The libretro interface is a set of free functions without a context argument, so the one game
   and all its state live in statics. This is null before loading and after unloading. */
static cm_game* game;
static char saves[4096]; /* the save folder, "" for the game's own */
/* Kept after the request because the frontend fills in its own function pointers here, and because
   the context type records which way frames are drawn. */
static struct retro_hw_render_callback hardware;
static int hardware_ready; /* the frontend's context is there */
/* Packed pixels for the frontend, converted from the game's bytes in the buffer below. Each takes
   1280 * 720 * 4 = 3686400 bytes, too much for a stack. */
static uint32_t frame[kWidth * kHeight];
static unsigned char rgba[kWidth * kHeight * 4];
/* Left and right samples interleaved: 2 * 800 = 1600 values for one frame. */
static int16_t sound[2 * kSampleRate / kFps];
static int pointer_held;
/* One slot for each entry of kButtons, by index. The table has 12 entries, so it can grow to 16
   before this array must grow too. */
static int16_t held_keys[16];

/* The joypad's buttons as the game's keys. */
static const struct {
    unsigned id;
    const char* key;
} kButtons[] = {
    {RETRO_DEVICE_ID_JOYPAD_UP, "Up"},       {RETRO_DEVICE_ID_JOYPAD_DOWN, "Down"},
    {RETRO_DEVICE_ID_JOYPAD_LEFT, "Left"},   {RETRO_DEVICE_ID_JOYPAD_RIGHT, "Right"},
    {RETRO_DEVICE_ID_JOYPAD_A, "Space"},     {RETRO_DEVICE_ID_JOYPAD_B, "Return"},
    {RETRO_DEVICE_ID_JOYPAD_X, "F"},         {RETRO_DEVICE_ID_JOYPAD_Y, "E"},
    {RETRO_DEVICE_ID_JOYPAD_L, "LeftShift"}, {RETRO_DEVICE_ID_JOYPAD_R, "C"},
    {RETRO_DEVICE_ID_JOYPAD_SELECT, "M"},    {RETRO_DEVICE_ID_JOYPAD_START, "Escape"},
};

/* Cuts a message to 1023 characters. Without a logger from the frontend the line goes to stderr. */
static void say(enum retro_log_level level, const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (frontend_log)
        frontend_log(level, "[citymissions] %s\n", line);
    else
        fprintf(stderr, "[citymissions] %s\n", line);
}

static void on_log(void* user, cm_log_level level, const char* text) {
    (void)user;
    /* The text is passed as an argument, not as the format, so a percent sign in a game message is
       printed as it is. */
    say(level == CM_LOG_ERROR     ? RETRO_LOG_ERROR
        : level == CM_LOG_WARNING ? RETRO_LOG_WARN
                                  : RETRO_LOG_INFO,
        "%s", text);
}

/* Names are matched exactly and others are ignored. The replies go through the global game, which
   open_game has set before it installs this handler. */
static void on_message(void* user, const char* name, const char* parameter) {
    (void)user;
    if (strcmp(name, "onChannelInfo") == 0) {
        cm_game_call(game, "ClientIdeMessage", "callChannel", "");
    } else if (strcmp(name, "TestADShowVideo") == 0 || strcmp(name, "ADShowVideo") == 0) {
        cm_game_call(game, "ClientIdeMessage", "callMsg", "watched");
    } else if (strcmp(name, "ADShowAlert") == 0 || strcmp(name, "ADShowTost") == 0) {
        /* The duration is counted in frames: 3 * 60 = 180, or three seconds. */
        struct retro_message message = {parameter, 3 * kFps};
        environment(RETRO_ENVIRONMENT_SET_MESSAGE, &message);
    }
}

RETRO_API unsigned retro_api_version(void) {
    return RETRO_API_VERSION;
}

/* The frontend calls this before retro_init. Declaring that no content is needed lets the core
   start without a file. If the log interface is refused, frontend_log stays null and say uses
   stderr. */
RETRO_API void retro_set_environment(retro_environment_t callback) {
    environment = callback;
    bool no_game = true;
    environment(RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME, &no_game);
    struct retro_log_callback log;
    if (environment(RETRO_ENVIRONMENT_GET_LOG_INTERFACE, &log)) frontend_log = log.log;
}

RETRO_API void retro_set_video_refresh(retro_video_refresh_t callback) {
    video = callback;
}
/* Sound goes out a whole frame at a time through the batch callback, so the callback for single
   samples is not kept. */
RETRO_API void retro_set_audio_sample(retro_audio_sample_t callback) {
    (void)callback;
}
RETRO_API void retro_set_audio_sample_batch(retro_audio_sample_batch_t callback) {
    audio_batch = callback;
}
RETRO_API void retro_set_input_poll(retro_input_poll_t callback) {
    input_poll = callback;
}
RETRO_API void retro_set_input_state(retro_input_state_t callback) {
    input_state = callback;
}

RETRO_API void retro_init(void) {}
RETRO_API void retro_deinit(void) {}

RETRO_API void retro_get_system_info(struct retro_system_info* info) {
    memset(info, 0, sizeof *info);
    info->library_name = "City Missions";
    info->library_version = "2";
    info->valid_extensions = "";
    info->need_fullpath = false;
}

/* The size is fixed, so the base and maximum geometry are the same. The rates must agree with what
   retro_run steps and sends on each call. */
RETRO_API void retro_get_system_av_info(struct retro_system_av_info* info) {
    memset(info, 0, sizeof *info);
    info->geometry.base_width = info->geometry.max_width = kWidth;
    info->geometry.base_height = info->geometry.max_height = kHeight;
    info->geometry.aspect_ratio = (float)kWidth / kHeight;
    info->timing.fps = kFps;
    info->timing.sample_rate = kSampleRate;
}

RETRO_API void retro_set_controller_port_device(unsigned port, unsigned device) {
    (void)port, (void)device;
}

/* The frontend calls this once its context exists, which can be after loading has finished; until
   then nothing may be drawn with OpenGL. */
static void context_reset(void) {
    hardware_ready = 1;
}

/* The frontend's context is about to go, still current: the game's objects go first. */
static void context_destroy(void) {
    /* The release needs a current context, so it comes before the flag is cleared. The game may
       already be gone if it was unloaded first. */
    if (game) cm_game_release_gl(game);
    hardware_ready = 0;
}

/* Gives the frontend the two context callbacks and asks for a depth buffer. The origin is at the
   bottom left, as is usual in OpenGL. The result only says that the request was accepted, not that
   a context is there yet. */
static int ask_for_hardware(void) {
    memset(&hardware, 0, sizeof hardware);
    hardware.context_type = RETRO_HW_CONTEXT_OPENGL;
    hardware.depth = true;
    hardware.bottom_left_origin = true;
    hardware.context_reset = context_reset;
    hardware.context_destroy = context_destroy;
    return environment(RETRO_ENVIRONMENT_SET_HW_RENDER, &hardware);
}

/* Shared by loading and reset, so a restarted game gets the same folder, handler and screen size. */
static int open_game(void) {
    cm_status opened = cm_game_open(*saves ? saves : NULL, NULL, on_log, NULL, &game);
    /* Success is judged by the pointer and not by the status, because a store that is read-only
       still yields a playable game and only earns a warning. */
    if (!game) return 0;
    if (opened == CM_STORE_READ_ONLY) say(RETRO_LOG_WARN, "progress will not be saved");
    cm_game_set_message_handler(game, on_message, NULL);
    cm_game_set_screen_size(game, kWidth, kHeight);
    return 1;
}

RETRO_API bool retro_load_game(const struct retro_game_info* info) {
    (void)info;
    /* This must match how draw_in_software packs its pixels: a frontend that is not told otherwise
       expects a 16-bit format. */
    enum retro_pixel_format format = RETRO_PIXEL_FORMAT_XRGB8888;
    if (!environment(RETRO_ENVIRONMENT_SET_PIXEL_FORMAT, &format)) {
        say(RETRO_LOG_ERROR, "the frontend takes no XRGB8888 frames");
        return false;
    }
    if (!ask_for_hardware()) {
        /* The refused request still holds the OpenGL type, so it is reset here; otherwise
           retro_run would wait for a context that never comes instead of drawing in software. */
        hardware.context_type = RETRO_HW_CONTEXT_NONE;
        say(RETRO_LOG_INFO, "no OpenGL context from the frontend: software frames");
    }
    const char* frontend_saves = NULL;
    /* The call can succeed and still give a null or empty folder, so all three are checked. The
       path is copied into a static buffer because reset opens the game with it again. */
    if (environment(RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY, &frontend_saves) && frontend_saves &&
        *frontend_saves)
        snprintf(saves, sizeof saves, "%s/citymissions", frontend_saves);
    else
        saves[0] = '\0'; /* the game's own data folder */
    say(RETRO_LOG_INFO, "saves in %s", *saves ? saves : "the game's own data folder");
    return open_game();
}

RETRO_API bool retro_load_game_special(unsigned type, const struct retro_game_info* info,
                                       size_t count) {
    (void)type, (void)info, (void)count;
    return false;
}

RETRO_API void retro_unload_game(void) {
    if (game) cm_game_destroy(game);
    game = NULL;
    /* The input state is cleared with the game; otherwise the next one could get a release for a
       press it never saw. The save folder and the hardware request are kept for a reset. */
    pointer_held = 0;
    memset(held_keys, 0, sizeof held_keys);
}

static void read_input(void) {
    /* The poll must come first, since the input_state calls report what it gathered. */
    input_poll();
    int pressed = input_state(0, RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_PRESSED) != 0;
    /* The frontend's pointer runs from -0x7fff to 0x7fff across the picture. */
    float x = (input_state(0, RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_X) + 0x7fff) *
              (float)kWidth / 0xfffe;
    /* Adding 0x7fff moves the range to 0..0xfffe, which is then scaled to the picture: a centred
       pointer reads 0 and gives 640, 360, and the extremes give 0 and the full width or height. */
    float y = (input_state(0, RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_Y) + 0x7fff) *
              (float)kHeight / 0xfffe;
    /* The held flag turns the frontend's level into events: one down, a move on every later frame
       while pressed, then one up. Nothing is sent while the pointer is merely hovering. */
    if (pressed && !pointer_held)
        cm_game_pointer_down(game, x, y);
    else if (pressed)
        cm_game_pointer_move(game, x, y);
    else if (pointer_held)
        cm_game_pointer_up(game, x, y);
    pointer_held = pressed;

    for (size_t i = 0; i < sizeof kButtons / sizeof kButtons[0]; ++i) {
        /* The comparison makes the state exactly 0 or 1, so it can be compared with the stored one
           and only changes reach the game. */
        int16_t down = input_state(0, RETRO_DEVICE_JOYPAD, 0, kButtons[i].id) != 0;
        if (down != held_keys[i]) cm_game_key(game, kButtons[i].key, down);
        held_keys[i] = down;
    }
    int16_t sideways = input_state(0, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT,
                                   RETRO_DEVICE_ID_ANALOG_X);
    int16_t ahead = input_state(0, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT,
                                RETRO_DEVICE_ID_ANALOG_Y);
    /* Sent on every frame, also at rest, so letting go of the stick brings the axis back to 0. A
       reading of 32767 gives 1. */
    cm_game_axis(game, "Horizontal", sideways / 32767.0f);
    cm_game_axis(game, "Vertical", -ahead / 32767.0f); /* the stick's y grows downwards */
}

static void draw_in_software(void);

typedef void (*bind_framebuffer_fn)(unsigned target, unsigned framebuffer);

static void draw_in_frontend(void) {
    /* Looked up through the frontend on the first hardware frame and kept for later ones; if it
       cannot be found, no frame is drawn. */
    static bind_framebuffer_fn bind_framebuffer;
    if (!bind_framebuffer)
        bind_framebuffer = (bind_framebuffer_fn)hardware.get_proc_address("glBindFramebuffer");
    if (!bind_framebuffer) return;
    const unsigned kDrawFramebuffer = 0x8CA9; /* GL_DRAW_FRAMEBUFFER */
    /* The framebuffer is asked for on every frame, since the frontend may hand out a different one
       each time. It must be bound before the game renders. */
    bind_framebuffer(kDrawFramebuffer, (unsigned)hardware.get_current_framebuffer());
    cm_game_render_gl(game);
    /* The special pointer says that the picture is already in the frontend's framebuffer, so there
       is no pixel memory and the pitch is 0. */
    video(RETRO_HW_FRAME_BUFFER_VALID, kWidth, kHeight, 0);
}

/* One call is one fixed step of 1/60 s: input first so that the step sees it, then the picture and
   the sound of the advanced game. */
RETRO_API void retro_run(void) {
    if (!game) return;
    read_input();
    cm_game_advance(game, 1.0 / kFps);
    if (hardware.context_type != RETRO_HW_CONTEXT_NONE) {
        /* While the context is away the picture is skipped, but the game and its sound go on. */
        if (hardware_ready) draw_in_frontend();
    } else {
        draw_in_software();
    }
    /* The frame's time of sound; silence if the game cannot give it, so that the
       frontend keeps its pace. */
    if (cm_game_audio(game, sound, kSampleRate / kFps, kSampleRate) != CM_OK)
        memset(sound, 0, sizeof sound);
    if (audio_batch) audio_batch(sound, kSampleRate / kFps);
}

static void draw_in_software(void) {
    /* If rendering fails, the conversion is skipped and the previous picture, still in the static
       buffer, is sent again. */
    if (cm_game_render_rgba(game, rgba, kWidth * 4) == CM_OK) {
        for (size_t i = 0; i < (size_t)kWidth * kHeight; ++i) {
            const unsigned char* p = rgba + i * 4;
            /* Red, green and blue bytes 0x12, 0x34, 0x56 become 0x00123456; the alpha byte is
               dropped. */
            frame[i] = (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
        }
    }
    /* The pitch is in bytes, not pixels: 1280 * 4 = 5120. */
    video(frame, kWidth, kHeight, kWidth * sizeof frame[0]);
}

/* The game starts over, as the app would when started again; its store keeps the progress. */
RETRO_API void retro_reset(void) {
    /* The old game is destroyed before the new one opens, so the two never use the store at the
       same time. */
    retro_unload_game();
    open_game();
}

/* The game saves itself in its store; there is no state to hand over. */
RETRO_API size_t retro_serialize_size(void) {
    return 0;
}
RETRO_API bool retro_serialize(void* data, size_t size) {
    (void)data, (void)size;
    return false;
}
RETRO_API bool retro_unserialize(const void* data, size_t size) {
    (void)data, (void)size;
    return false;
}
RETRO_API void retro_cheat_reset(void) {}
RETRO_API void retro_cheat_set(unsigned index, bool enabled, const char* code) {
    (void)index, (void)enabled, (void)code;
}
RETRO_API unsigned retro_get_region(void) {
    /* NTSC is the region that goes with 60 frames a second. */
    return RETRO_REGION_NTSC;
}
RETRO_API void* retro_get_memory_data(unsigned id) {
    (void)id;
    /* With no memory exposed, here or in the size below, the frontend keeps no save file of its
       own for the core. */
    return NULL;
}
RETRO_API size_t retro_get_memory_size(unsigned id) {
    (void)id;
    return 0;
}
