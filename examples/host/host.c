/* An example host of City Missions in C, the way a phone app embeds the game:
 * it feeds the game real time and the player's taps, answers the game's
 * messages as docs/host.md says, shows its frames (here: saves one as a
 * PNG) and plays their sound (here: writes it to a WAV file, if asked). It
 * plays by touches at the middle of the controls whose rectangles it asks the
 * game for: one finger for the menus and the walk, two thumbs at once for the
 * drive.
 *
 *   host SAVE_FOLDER PICTURE.png [CONTENT_FOLDER [SOUND.wav]]
 *
 * Without CONTENT_FOLDER the library's default content is used (the installed
 * one, once installed). It goes through the first lesson when it shows (at a
 * first start) and wins mission 1; exit status 0 when it won, the picture (of
 * the win) is written and the game was heard. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <citymissions.h>

enum { kWidth = 1280, kHeight = 720 };
static const double kFrame = 1.0 / 30; /* the host's display runs at 30 frames a second */
enum { kRate = 48000, kSoundFrames = kRate / 30 }; /* a display frame's sound */

struct host {
    cm_game* game;
    int videos;  /* rewarded videos "watched" */
    FILE* sound; /* the WAV file the sound goes to, or NULL */
    long heard;  /* frames of sound taken */
    int loudest; /* the loudest sample of them */
};

/* A 16-bit stereo WAV header for `frames` frames. */
static void write_wav_header(FILE* file, long frames) {
    uint32_t bytes = (uint32_t)frames * 4;
    uint32_t fields[] = {36 + bytes, 16, 1 | 2u << 16, kRate, kRate * 4, 4 | 16u << 16, bytes};
    fwrite("RIFF", 1, 4, file);
    fwrite(&fields[0], 4, 1, file);
    fwrite("WAVEfmt ", 1, 8, file);
    fwrite(&fields[1], 4, 5, file);
    fwrite("data", 1, 4, file);
    fwrite(&fields[6], 4, 1, file);
}

/* One display frame: the game's time, then that time's sound, as a host plays it. */
static void step(struct host* host) {
    static int16_t frames[2 * kSoundFrames];
    cm_game_advance(host->game, kFrame);
    if (cm_game_audio(host->game, frames, kSoundFrames, kRate) != CM_OK) return;
    for (int i = 0; i < 2 * kSoundFrames; ++i) {
        int level = abs(frames[i]);
        if (level > host->loudest) host->loudest = level;
    }
    host->heard += kSoundFrames;
    if (host->sound) fwrite(frames, sizeof frames, 1, host->sound); /* a little-endian host */
}

static void on_log(void* user, cm_log_level level, const char* text) {
    (void)user;
    static const char* const levels[] = {"info", "warning", "error"};
    printf("log %s: %s\n", levels[level], text);
}

/* The answers a host owes: a channel record for each request (the defaults
 * here), and a rewarded video "watched". Ads and alerts it would show; this one
 * prints them. Answers made here arrive at the start of the next frame. */
static void on_message(void* user, const char* name, const char* parameter) {
    struct host* host = user;
    printf("message %s \"%s\"\n", name, parameter);
    if (strcmp(name, "onChannelInfo") == 0) {
        cm_game_call(host->game, "ClientIdeMessage", "callChannel", "");
    } else if (strcmp(name, "TestADShowVideo") == 0 || strcmp(name, "ADShowVideo") == 0) {
        ++host->videos;
        cm_game_call(host->game, "ClientIdeMessage", "callMsg", "watched");
    }
}

static void run(struct host* host, double seconds) {
    for (int frame = 0; frame < (int)(seconds / kFrame); ++frame) step(host);
}

struct point {
    float x, y;
};

/* The middle of a control or a map icon, when it shows. */
static int centre(struct host* host, const char* selector, struct point* at) {
    float x, y, w, h;
    if (cm_game_object_rect(host->game, selector, &x, &y, &w, &h) != CM_OK) return 0;
    at->x = x + w / 2;
    at->y = y + h / 2;
    return 1;
}

static int shows(struct host* host, const char* selector) {
    struct point ignored;
    return centre(host, selector, &ignored);
}

static int wait_for(struct host* host, const char* selector, double seconds) {
    for (double t = 0; t <= seconds; t += kFrame) {
        if (shows(host, selector)) return 1;
        step(host);
    }
    fprintf(stderr, "host: %s did not show in %.0f s\n", selector, seconds);
    return 0;
}

/* Holds the finger on a control for `seconds`. */
static void hold(struct host* host, const char* selector, double seconds) {
    struct point at;
    if (!centre(host, selector, &at)) return;
    cm_game_pointer_down(host->game, at.x, at.y);
    run(host, seconds);
    cm_game_pointer_up(host->game, at.x, at.y);
    step(host);
}

/* Waits up to `seconds` for the control to show, then taps its middle. */
static int tap(struct host* host, const char* selector, double seconds) {
    if (!wait_for(host, selector, seconds)) return 0;
    hold(host, selector, kFrame);
    return 1;
}

/* Taps until the control is gone: a panel that is still popping up misses a
 * tap, and a lesson takes one tap a page. */
static int tap_away(struct host* host, const char* selector, double seconds) {
    for (int tries = 0; tries < 40; ++tries) {
        if (!tap(host, selector, seconds)) return tries > 0;
        run(host, 0.4);
        if (!shows(host, selector)) return 1;
    }
    return 0;
}

static const char* const kMe = "GameControl/minimap/player";
static const char* const kPad = "GameControl/Playercont/pad/";
static const char* const kPedals = "GameControl/veh/pedals/";

static void press(struct host* host, const char* folder, const char* control, double seconds) {
    char selector[128];
    snprintf(selector, sizeof selector, "%s%s", folder, control);
    hold(host, selector, seconds);
}

/* On foot, by the pad, which moves the player along the map's axes (the view
 * looks north): the longer way first, in steps no longer than the way left.
 * Until `done` shows (NULL: until he stands on `target`'s icon). */
static int walk(struct host* host, const char* target, const char* done, double limit) {
    const float kPerSecond = 4.2f; /* the map's pixels a second at a walk, at this screen size */
    for (double t = 0; t < limit;) {
        struct point me, goal;
        if (done && shows(host, done)) return 1;
        if (!centre(host, kMe, &me) || !centre(host, target, &goal)) return 0;
        float dx = goal.x - me.x, dy = goal.y - me.y;
        if (!done && fabsf(dx) < 0.8f && fabsf(dy) < 0.8f) return 1;
        int sideways = fabsf(dx) > fabsf(dy) && fabsf(dx) > 0.5f;
        const char* button = sideways ? (dx > 0 ? "right" : "left") : (dy > 0 ? "back" : "forward");
        double seconds = fmin(fmax((sideways ? fabsf(dx) : fabsf(dy)) / kPerSecond, 0.1), 0.6);
        press(host, kPad, button, seconds);
        t += seconds;
    }
    return 0;
}

/* A thumb of the player's, by the id the host gives each touch: down on a
 * control or lifted from it. */
enum { kPedalThumb = 1, kWheelThumb = 2 };

static void thumb(struct host* host, int64_t id, const char* control, int down) {
    char selector[128];
    struct point at;
    snprintf(selector, sizeof selector, "%s%s", kPedals, control);
    if (!centre(host, selector, &at)) return;
    if (down)
        cm_game_touch_down(host->game, id, at.x, at.y);
    else
        cm_game_touch_up(host->game, id, at.x, at.y);
}

/* Drives to `goal` on the map as a phone's player does with two thumbs: one
 * on the accelerator while the car is slower than it should be, the other
 * touching the wheel when the way ahead turns from where the car heads (from
 * its last move on the map). */
static int drive(struct host* host, struct point goal, float near, double limit) {
    struct point last;
    int accelerating = 0;
    if (!centre(host, kMe, &last)) return 0;
    for (double t = 0; t < limit;) {
        struct point me;
        if (!centre(host, kMe, &me)) break;
        float vx = me.x - last.x, vy = me.y - last.y;
        float dx = goal.x - me.x, dy = goal.y - me.y;
        last = me;
        float left = hypotf(dx, dy);
        if (left < near) {
            if (accelerating) thumb(host, kPedalThumb, "accelerate", 0);
            return 1;
        }
        float speed = hypotf(vx, vy) / 0.25f;
        /* Screen y grows downwards: a positive turn is to the right. */
        float turn = speed > 1 ? atan2f(vx * dy - vy * dx, vx * dx + vy * dy) * 57.29578f : 0;
        int turning = fabsf(turn) > 10;
        int wanted = turning ? speed < 5 : speed < (left > 15 ? 9 : 4);
        if (wanted != accelerating) thumb(host, kPedalThumb, "accelerate", wanted);
        accelerating = wanted;
        if (turning) {
            const char* wheel = turn > 0 ? "steerRight" : "steerLeft";
            thumb(host, kWheelThumb, wheel, 1);
            run(host, 0.15);
            thumb(host, kWheelThumb, wheel, 0);
            step(host);
            t += 0.15 + kFrame;
        } else {
            run(host, 0.25);
            t += 0.25;
        }
    }
    if (accelerating) thumb(host, kPedalThumb, "accelerate", 0);
    return 0;
}

/* Mission 1: fetch the box, take the car and deliver it, by the map in the
 * corner, which shows the player, the mission's vehicle and the objective. */
static int play_mission_1(struct host* host) {
    /* The first lesson shows at a first start only. */
    if (shows(host, "Tutorial/card/okBtn") && !tap_away(host, "Tutorial/card/okBtn", 3)) return 0;
    if (!tap_away(host, "GameControl/taskpp/okBtn", 3)) return 0;
    run(host, 1);
    if (!walk(host, "GameControl/minimap/objective", NULL, 40)) return 0;
    if (!tap_away(host, "GameControl/CollecteboxPannels/okBtn", 3)) return 0;
    run(host, 0.5);
    if (!walk(host, "GameControl/minimap/vehicle", "GameControl/getInVehicle/button", 30) ||
        !tap_away(host, "GameControl/getInVehicle/button", 3))
        return 0;
    run(host, 1);
    /* Up the street to the crossing 45 m north, then east to the drop. The map
     * spans the town's 200 m. */
    struct point car, map, drop;
    float x, y, w, h;
    if (!centre(host, kMe, &car) ||
        cm_game_object_rect(host->game, "GameControl/minimap", &x, &y, &w, &h) != CM_OK)
        return 0;
    float metre = w / 200;
    map.x = car.x + 1.8f * metre;
    map.y = car.y - 45.5f * metre;
    if (!drive(host, map, 7, 30) || !centre(host, "GameControl/minimap/objective", &drop) ||
        !drive(host, drop, 2.5f, 30))
        return 0;
    for (int i = 0; i < 12; ++i) {
        press(host, kPedals, "handBrake", 0.3);
        run(host, 0.2);
    }
    run(host, 3);
    return 1;
}

static int has_line(const char* lines, const char* line) {
    size_t n = strlen(line);
    for (const char* at = lines; (at = strstr(at, line)) != NULL; at += n)
        if ((at == lines || at[-1] == '\n') && (at[n] == '\0' || at[n] == '\n')) return 1;
    return 0;
}

static int save_frame(cm_game* game, const char* file) {
    unsigned char* pixels = malloc((size_t)kWidth * kHeight * 4);
    if (!pixels) return 0;
    cm_status status = cm_game_render_rgba(game, pixels, (size_t)kWidth * 4);
    int saved = status == CM_OK && stbi_write_png(file, kWidth, kHeight, 4, pixels, kWidth * 4);
    if (status != CM_OK) fprintf(stderr, "host: no frame: %s\n", cm_status_name(status));
    free(pixels);
    return saved;
}

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        fprintf(stderr, "usage: %s SAVE_FOLDER PICTURE.png [CONTENT_FOLDER [SOUND.wav]]\n",
                argv[0]);
        return 2;
    }
    if (cm_version() != CM_VERSION) {
        fprintf(stderr, "host: built for version %d, the library is %d\n", CM_VERSION,
                cm_version());
        return 1;
    }
    struct host host = {NULL, 0, NULL, 0, 0};
    if (argc == 5 && !(host.sound = fopen(argv[4], "wb"))) {
        fprintf(stderr, "host: cannot write %s\n", argv[4]);
        return 1;
    }
    if (host.sound) write_wav_header(host.sound, 0);
    cm_status opened = cm_game_open(argv[1], argc >= 4 ? argv[3] : NULL, on_log, NULL, &host.game);
    if (!host.game) return 1;
    if (opened == CM_STORE_READ_ONLY) printf("host: this game keeps no progress\n");
    cm_game_set_message_handler(host.game, on_message, &host);
    cm_game_set_screen_size(host.game, kWidth, kHeight);

    char scene[64] = "", panels[512] = "";
    int started = tap(&host, "MainPanel/playBtn", 10) &&
                  tap_away(&host, "LevelPanel/levelButtons[0]", 5) &&
                  wait_for(&host, "GameControl/taskpp/okBtn", 15);
    run(&host, 1.5);
    int played = started && play_mission_1(&host);
    cm_game_scene(host.game, scene, sizeof scene, NULL);
    cm_game_panels(host.game, panels, sizeof panels, NULL);
    int won = played && strcmp(scene, "Level1") == 0 && has_line(panels, "WinPanel");
    printf("host: scene %s, mission 1 %s, %d videos watched, %.1f s of sound, loudest %d\n", scene,
           won ? "won" : "not won", host.videos, (double)host.heard / kRate, host.loudest);
    int saved = save_frame(host.game, argv[2]);
    cm_game_destroy(host.game);
    if (host.sound) {
        rewind(host.sound);
        write_wav_header(host.sound, host.heard);
        saved = fclose(host.sound) == 0 && saved;
    }
    return won && saved && host.loudest > 0 ? 0 : 1;
}
