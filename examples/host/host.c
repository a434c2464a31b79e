/* An example host of City Missions in C, the way a phone app embeds the game:
 * it feeds the game real time and the player's taps, answers the game's
 * messages as docs/host.md says, and shows its frames (here: saves one as a
 * PNG). It plays by pointer input alone, tapping the middle of the controls
 * whose rectangles it asks the game for.
 *
 *   host SAVE_FOLDER PICTURE.png [CONTENT_FOLDER]
 *
 * Without CONTENT_FOLDER the library's default content is used (the installed
 * one, once installed). Exit status 0 when mission 1 was started and the
 * picture written. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <citymissions.h>

enum { kWidth = 1280, kHeight = 720 };
static const double kFrame = 1.0 / 30; /* the host's display runs at 30 frames a second */

struct host {
    cm_game* game;
    int videos; /* rewarded videos "watched" */
};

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
    for (double t = 0; t < seconds; t += kFrame) cm_game_advance(host->game, kFrame);
}

/* Waits up to `seconds` for the control to show, then taps its middle. */
static int tap(struct host* host, const char* selector, double seconds) {
    float x, y, w, h;
    for (double t = 0; t <= seconds; t += kFrame) {
        if (cm_game_object_rect(host->game, selector, &x, &y, &w, &h) == CM_OK) {
            printf("tap %s at %.0f, %.0f\n", selector, x + w / 2, y + h / 2);
            cm_game_pointer_down(host->game, x + w / 2, y + h / 2);
            cm_game_advance(host->game, kFrame);
            cm_game_pointer_up(host->game, x + w / 2, y + h / 2);
            cm_game_advance(host->game, kFrame);
            return 1;
        }
        cm_game_advance(host->game, kFrame);
    }
    fprintf(stderr, "host: %s did not show in %.0f s\n", selector, seconds);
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
    if (argc < 3 || argc > 4) {
        fprintf(stderr, "usage: %s SAVE_FOLDER PICTURE.png [CONTENT_FOLDER]\n", argv[0]);
        return 2;
    }
    if (cm_version() != CM_VERSION) {
        fprintf(stderr, "host: built for version %d, the library is %d\n", CM_VERSION,
                cm_version());
        return 1;
    }
    struct host host = {NULL, 0};
    cm_status opened = cm_game_open(argv[1], argc == 4 ? argv[3] : NULL, on_log, NULL, &host.game);
    if (!host.game) return 1;
    if (opened == CM_STORE_READ_ONLY) printf("host: this game keeps no progress\n");
    cm_game_set_message_handler(host.game, on_message, &host);
    cm_game_set_screen_size(host.game, kWidth, kHeight);

    char scene[64] = "";
    int played = tap(&host, "MainPanel/playBtn", 10) &&
                 tap(&host, "LevelPanel/levelButtons[0]", 5) &&
                 tap(&host, "GameControl/taskpp/okBtn", 15);
    run(&host, 2);
    cm_game_scene(host.game, scene, sizeof scene, NULL);
    printf("host: scene %s, %d videos watched\n", scene, host.videos);
    int saved = save_frame(host.game, argv[2]);
    cm_game_destroy(host.game);
    return played && strcmp(scene, "Level1") == 0 && saved ? 0 : 1;
}
