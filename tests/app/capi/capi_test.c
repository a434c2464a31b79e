/* The C interface as a host uses it, compiled as C. Arguments: the fixture content folder and
   the game's content folder. */
#define _XOPEN_SOURCE 700
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "citymissions.h"

static int failures = 0;
#define CHECK(condition)                                                            \
    do {                                                                            \
        if (!(condition)) {                                                         \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                             \
        }                                                                           \
    } while (0)

struct received {
    int count;
    char name[64];
    char parameter[64];
};

static void on_message(void* user, const char* name, const char* parameter) {
    struct received* r = user;
    ++r->count;
    snprintf(r->name, sizeof r->name, "%s", name);
    snprintf(r->parameter, sizeof r->parameter, "%s", parameter);
}

static int remove_entry(const char* path, const struct stat* info, int flag, struct FTW* ftw) {
    (void)info, (void)flag, (void)ftw;
    return remove(path);
}

/* One game: a rewarded video asked for through a named method, answered by
   the host through the receiver, paid and reported back as a message. */
static void video_round_trip(const char* data, const char* content) {
    struct received got = {0, "", ""};
    cm_game* game = cm_game_create_with_content(data, content);
    CHECK(game != NULL);
    if (!game) return;
    cm_game_set_message_handler(game, on_message, &got);
    cm_game_advance(game, 0.5);
    CHECK(got.count == 2); /* the receiver's "onReady", the panel's channel request */
    CHECK(strcmp(got.name, "onChannelInfo") == 0);

    CHECK(cm_game_call(game, "Brawn", "GetBrawn", NULL) == CM_OK);
    CHECK(got.count == 2); /* delivered at the start of the next frame */
    cm_game_advance(game, 1.0 / 60);
    CHECK(got.count == 3);
    CHECK(strcmp(got.name, "TestADShowVideo") == 0);
    CHECK(strcmp(got.parameter, "Brawns") == 0);
    cm_game_call(game, "ClientIdeMessage", "callMsg", "watched");
    cm_game_advance(game, 1.0 / 60);
    CHECK(got.count == 4);
    CHECK(strcmp(got.name, "ADShowAlert") == 0); /* the reward's report */

    /* Calls that reach nothing are dropped. */
    cm_game_call(game, "Nobody", "GetBrawn", "text");
    CHECK(cm_game_call(game, NULL, "GetBrawn", NULL) == CM_BAD_ARGUMENT);
    CHECK(cm_game_call(game, "Brawn", NULL, NULL) == CM_BAD_ARGUMENT);
    cm_game_advance(game, 1.0 / 60);
    CHECK(got.count == 4);

    /* A host calling without pause meets the queue's bound, and the next frame takes calls again.
     */
    int queued = 0;
    while (queued < 100000 && cm_game_call(game, "Nobody", "Nothing", "x") == CM_OK) ++queued;
    CHECK(queued == 1024);
    CHECK(cm_game_call(game, "Nobody", "Nothing", "x") == CM_QUEUE_FULL);
    cm_game_advance(game, 1.0 / 60);
    CHECK(cm_game_call(game, "Nobody", "Nothing", "x") == CM_OK);
    cm_game_advance(game, 1.0 / 60);

    cm_game_set_message_handler(game, NULL, NULL);
    cm_game_call(game, "Brawn", "GetBrawn", NULL);
    cm_game_advance(game, 1.0 / 60);
    CHECK(got.count == 4);
    cm_game_destroy(game);
}

/* A host that ends the game from inside its handler, as on a quit message. */
struct ending {
    cm_game* game;
    int count;
};

static void end_game(void* user, const char* name, const char* parameter) {
    struct ending* e = user;
    (void)name, (void)parameter;
    ++e->count;
    CHECK(cm_game_advance(e->game, 1.0) == CM_BUSY); /* no frame inside a frame */
    cm_game_destroy(e->game); /* ends the game once the running frame is over */
}

static void end_from_handler(const char* data, const char* content) {
    struct ending e = {cm_game_create_with_content(data, content), 0};
    CHECK(e.game != NULL);
    if (!e.game) return;
    cm_game_set_message_handler(e.game, end_game, &e); /* "onReady" ends it */
    cm_game_advance(e.game, 1.0);
    CHECK(e.count == 2); /* the rest of that frame still spoke: the channel request */
}

/* The log as a host keeps it: the lines, and whether any carried a colour tag. */
struct log_lines {
    int count;
    int errors;
    int tagged;
    char last_error[256];
    int warnings;
};

static void on_log(void* user, cm_log_level level, const char* text) {
    struct log_lines* l = user;
    ++l->count;
    if (strstr(text, "<color") || strstr(text, "</color>")) ++l->tagged;
    if (level == CM_LOG_WARNING) ++l->warnings;
    if (level == CM_LOG_ERROR) {
        ++l->errors;
        snprintf(l->last_error, sizeof l->last_error, "%s", text);
    }
}

static int has_line(const char* lines, const char* line) {
    size_t n = strlen(line);
    for (const char* at = lines; (at = strstr(at, line)) != NULL; at += n)
        if ((at == lines || at[-1] == '\n') && (at[n] == '\0' || at[n] == '\n')) return 1;
    return 0;
}

/* The game's own content played by pointer input alone: PLAY on the menu opens the level map. */
static void play_by_pointer(const char* data, const char* content) {
    struct log_lines log = {0, 0, 0, ""};
    cm_game* game = NULL;
    CHECK(cm_game_open(data, content, on_log, &log, &game) == CM_OK);
    if (!game) return;
    CHECK(cm_game_set_screen_size(game, 1280, 720) == CM_OK);
    cm_game_advance(game, 2.0);

    char text[256];
    size_t length = 0;
    CHECK(cm_game_scene(game, text, sizeof text, &length) == CM_OK);
    CHECK(strcmp(text, "Menu") == 0 && length == 4);
    CHECK(cm_game_panels(game, text, sizeof text, NULL) == CM_OK);
    CHECK(has_line(text, "MainPanel") && !has_line(text, "LevelPanel"));

    /* PLAY's centre at 1280 x 720, top left origin; a press and a release over it is a tap. */
    CHECK(cm_game_pointer_down(game, 640, 410) == CM_OK);
    cm_game_advance(game, 1.0 / 60);
    CHECK(cm_game_pointer_move(game, 645, 412) == CM_OK);
    CHECK(cm_game_pointer_up(game, 645, 412) == CM_OK);
    cm_game_advance(game, 1.0);
    CHECK(cm_game_panels(game, text, sizeof text, NULL) == CM_OK);
    CHECK(has_line(text, "LevelPanel"));

    /* A drag that ends elsewhere is no tap: the level map's back stays unpressed. */
    CHECK(cm_game_pointer_down(game, 5, 5) == CM_OK);
    CHECK(cm_game_pointer_up(game, 1275, 715) == CM_OK);
    cm_game_advance(game, 0.5);
    CHECK(cm_game_panels(game, text, sizeof text, NULL) == CM_OK);
    CHECK(has_line(text, "LevelPanel"));

    /* A stored value, read back as text, and what a buffer too small gets. */
    CHECK(cm_game_stored_value(game, "Brawns", text, sizeof text, &length) == CM_OK);
    CHECK(strcmp(text, "10") == 0 && length == 2);
    CHECK(cm_game_stored_value(game, "Brawns", text, 2, &length) == CM_TOO_SMALL);
    CHECK(text[0] == '\0' && length == 2);
    CHECK(cm_game_stored_value(game, "NoSuchKey", text, sizeof text, &length) == CM_UNKNOWN_NAME);

    /* Keys and pause: a paused game runs no frame and takes no input. */
    CHECK(cm_game_key(game, "Space", 1) == CM_OK);
    CHECK(cm_game_key(game, "Space", 0) == CM_OK);
    CHECK(cm_game_pause(game) == CM_OK);
    CHECK(cm_game_pause(game) == CM_OK);
    CHECK(cm_game_pointer_down(game, 640, 410) == CM_OK);
    CHECK(cm_game_advance(game, 1.0) == CM_OK);
    CHECK(cm_game_resume(game) == CM_OK);
    cm_game_advance(game, 0.5);
    CHECK(cm_game_scene(game, text, sizeof text, NULL) == CM_OK);
    CHECK(strcmp(text, "Menu") == 0);

    CHECK(log.count > 0);
    CHECK(log.tagged == 0);
    CHECK(log.errors == 0);
    if (log.errors) fprintf(stderr, "last error line: %s\n", log.last_error);
    CHECK(cm_game_destroy(game) == CM_OK);
}

/* While the level map pops in, its rectangles are where its controls show: a tap at the
   close button's centre, read mid-pop, lands on it. */
static void rect_while_popping(const char* data, const char* content) {
    cm_game* game = NULL;
    CHECK(cm_game_open(data, content, NULL, NULL, &game) == CM_OK);
    if (!game) return;
    CHECK(cm_game_set_screen_size(game, 1280, 720) == CM_OK);
    cm_game_advance(game, 2.0);
    CHECK(cm_game_pointer_down(game, 640, 410) == CM_OK); /* PLAY */
    CHECK(cm_game_pointer_up(game, 640, 410) == CM_OK);
    for (int frame = 0; frame < 4; ++frame) cm_game_advance(game, 1.0 / 60);

    float x, y, w, h, restX, restY, restW, restH;
    CHECK(cm_game_object_rect(game, "LevelPanel/CloseBtn", &x, &y, &w, &h) == CM_OK);
    char text[256];
    CHECK(cm_game_panels(game, text, sizeof text, NULL) == CM_OK);
    CHECK(has_line(text, "LevelPanel"));
    CHECK(cm_game_pointer_down(game, x + w / 2, y + h / 2) == CM_OK);
    CHECK(cm_game_pointer_up(game, x + w / 2, y + h / 2) == CM_OK);
    cm_game_advance(game, 1.0);
    CHECK(cm_game_panels(game, text, sizeof text, NULL) == CM_OK);
    CHECK(!has_line(text, "LevelPanel"));

    /* At rest the button is smaller and elsewhere: the first rect was the popping one. */
    CHECK(cm_game_pointer_down(game, 640, 410) == CM_OK);
    CHECK(cm_game_pointer_up(game, 640, 410) == CM_OK);
    cm_game_advance(game, 1.0);
    CHECK(cm_game_object_rect(game, "LevelPanel/CloseBtn", &restX, &restY, &restW, &restH) ==
          CM_OK);
    CHECK(w > restW * 1.1f && h > restH * 1.1f);
    CHECK(x + w / 2 > restX + restW / 2 + 10);
    CHECK(cm_game_destroy(game) == CM_OK);
}

/* The middle of a shown screen object, in screen points. */
static int centre_of(cm_game* game, const char* selector, float* x, float* y) {
    float left, top, width, height;
    if (cm_game_object_rect(game, selector, &left, &top, &width, &height) != CM_OK) return 0;
    *x = left + width / 2;
    *y = top + height / 2;
    return 1;
}

static int shown(cm_game* game, const char* selector) {
    float x, y;
    return centre_of(game, selector, &x, &y);
}

/* Finger `id` goes down on the object's middle; it stays there until lifted. */
static void hold(cm_game* game, int64_t id, const char* selector) {
    float x = 0, y = 0;
    CHECK(centre_of(game, selector, &x, &y));
    CHECK(cm_game_touch_down(game, id, x, y) == CM_OK);
}

static void lift(cm_game* game, int64_t id, const char* selector) {
    float x = 0, y = 0;
    CHECK(centre_of(game, selector, &x, &y));
    CHECK(cm_game_touch_up(game, id, x, y) == CM_OK);
}

static void tap_with(cm_game* game, int64_t id, const char* selector) {
    hold(game, id, selector);
    lift(game, id, selector);
}

/* Mission 1 played with two thumbs, as on a phone: one holds the walking pad while
   the other turns the view toward the car, then one holds the accelerator while
   the other steers, presses the held accelerator too and taps the pause button. */
static void drive_with_two_fingers(const char* data, const char* content) {
    char saves[600];
    snprintf(saves, sizeof saves, "%s/fingers", data); /* a new player: the lesson first */
    cm_game* game = NULL;
    CHECK(cm_game_open(saves, content, NULL, NULL, &game) == CM_OK);
    if (!game) return;
    cm_game_advance(game, 2.0);
    tap_with(game, 1, "MainPanel/playBtn");
    cm_game_advance(game, 1.0);
    tap_with(game, 1, "LevelPanel/levelButtons[0]");
    cm_game_advance(game, 3.0);
    for (int page = 0; page < 8; ++page) {
        tap_with(game, 1, "Tutorial/card/okBtn");
        cm_game_advance(game, 0.5);
    }
    cm_game_advance(game, 12.0); /* the lesson ends and the mission starts again */
    tap_with(game, 1, "GameControl/taskpp/okBtn");
    cm_game_advance(game, 0.5);
    CHECK(!shown(game, "GameControl/getInVehicle/button"));

    /* The car stands ahead on the right: a sixth of a turn is a third of the screen's height. */
    hold(game, 7, "GameControl/Playercont/pad/forward");
    CHECK(cm_game_touch_down(game, 3, 500, 300) == CM_OK);
    CHECK(cm_game_touch_move(game, 3, 600, 300) == CM_OK);
    CHECK(cm_game_touch_move(game, 3, 692, 300) == CM_OK);
    cm_game_advance(game, 1.5);
    CHECK(cm_game_touch_up(game, 3, 692, 300) == CM_OK);
    lift(game, 7, "GameControl/Playercont/pad/forward");
    cm_game_advance(game, 0.3);
    CHECK(shown(game, "GameControl/getInVehicle/button"));
    tap_with(game, 3, "GameControl/getInVehicle/button");
    cm_game_advance(game, 1.0);
    CHECK(shown(game, "GameControl/veh/pedals/accelerate"));

    float fromX = 0, fromY = 0, toX = 0, toY = 0;
    CHECK(centre_of(game, "GameControl/minimap/player", &fromX, &fromY));
    hold(game, 7, "GameControl/veh/pedals/accelerate");
    cm_game_advance(game, 0.5);
    tap_with(game, 3, "GameControl/veh/pedals/accelerate"); /* held by the other: no let-go */
    hold(game, 3, "GameControl/veh/pedals/steerLeft");
    cm_game_advance(game, 2.0);
    CHECK(centre_of(game, "GameControl/minimap/player", &toX, &toY));
    CHECK((toX - fromX) * (toX - fromX) + (toY - fromY) * (toY - fromY) > 100);
    lift(game, 3, "GameControl/veh/pedals/steerLeft");

    char text[256];
    tap_with(game, 3, "GamePanel/pauseBtn");
    cm_game_advance(game, 1.0);
    CHECK(cm_game_panels(game, text, sizeof text, NULL) == CM_OK);
    CHECK(has_line(text, "PausePanel"));

    /* Ten fingers at most; an eleventh, and an id not down, are refused. */
    CHECK(cm_game_touch_move(game, 99, 10, 10) == CM_UNKNOWN_NAME);
    CHECK(cm_game_touch_up(game, 99, 10, 10) == CM_UNKNOWN_NAME);
    CHECK(cm_game_touch_cancel(game, 99) == CM_UNKNOWN_NAME);
    CHECK(cm_game_touch_down(game, 3, 0.0f / 0.0f, 10) == CM_BAD_ARGUMENT);
    for (int64_t id = 1; id < CM_TOUCH_MAX; ++id)
        CHECK(cm_game_touch_down(game, id * 1000000007, 5, 5) == CM_OK); /* finger 7 is ten */
    CHECK(cm_game_touch_down(game, 11, 5, 5) == CM_BAD_ARGUMENT);
    CHECK(cm_game_touch_cancel(game, 1000000007) == CM_OK);
    CHECK(cm_game_touch_down(game, 11, 5, 5) == CM_OK);
    /* Going to the background lifts them all. */
    CHECK(cm_game_pause(game) == CM_OK);
    CHECK(cm_game_touch_down(game, 12, 5, 5) == CM_OK); /* taken, and nothing done */
    CHECK(cm_game_resume(game) == CM_OK);
    CHECK(cm_game_touch_up(game, 11, 5, 5) == CM_UNKNOWN_NAME);
    CHECK(cm_game_touch_up(game, 7, 5, 5) == CM_UNKNOWN_NAME);
    CHECK(cm_game_touch_down(game, 12, 5, 5) == CM_OK);
    CHECK(cm_game_touch_cancel(game, 12) == CM_OK);
    CHECK(cm_game_touch_down(NULL, 1, 5, 5) == CM_BAD_ARGUMENT);
    CHECK(cm_game_destroy(game) == CM_OK);
}

/* Every bad argument is a status, and changes nothing. */
static void bad_arguments(const char* data, const char* content) {
    char text[16];
    size_t length = 0;
    cm_game* game = NULL;
    struct log_lines log = {0, 0, 0, ""};
    CHECK(cm_game_open(data, "/no/such/content", on_log, &log, &game) == CM_NO_CONTENT);
    CHECK(game == NULL && log.errors > 0);
    CHECK(cm_game_open("", content, NULL, NULL, &game) == CM_BAD_ARGUMENT);
    CHECK(cm_game_open(data, content, NULL, NULL, NULL) == CM_BAD_ARGUMENT);

    CHECK(cm_game_advance(NULL, 1.0) == CM_BAD_ARGUMENT);
    CHECK(cm_game_pointer_down(NULL, 1, 1) == CM_BAD_ARGUMENT);
    CHECK(cm_game_scene(NULL, text, sizeof text, &length) == CM_BAD_ARGUMENT);
    CHECK(cm_game_destroy(NULL) == CM_BAD_ARGUMENT);

    CHECK(cm_game_open(data, content, NULL, NULL, &game) == CM_OK);
    if (!game) return;
    CHECK(cm_game_advance(game, 0.5) == CM_OK);
    CHECK(cm_game_advance(game, -1.0) == CM_BAD_ARGUMENT);
    CHECK(cm_game_advance(game, 0.0 / 0.0) == CM_BAD_ARGUMENT);
    CHECK(cm_game_set_screen_size(game, 0, 720) == CM_BAD_ARGUMENT);
    CHECK(cm_game_set_screen_size(game, 1280, 16385) == CM_BAD_ARGUMENT);
    CHECK(cm_game_pointer_move(game, 1.0f / 0.0f, 1) == CM_BAD_ARGUMENT);
    CHECK(cm_game_key(game, "NoKey", 1) == CM_UNKNOWN_NAME);
    CHECK(cm_game_key(game, NULL, 1) == CM_BAD_ARGUMENT);
    CHECK(cm_game_axis(game, "Sideways", 1) == CM_UNKNOWN_NAME);
    CHECK(cm_game_axis(game, "Vertical", 0.5f) == CM_OK);
    CHECK(cm_game_stored_value(game, NULL, text, sizeof text, NULL) == CM_BAD_ARGUMENT);
    CHECK(cm_game_scene(game, NULL, 8, NULL) == CM_BAD_ARGUMENT);
    CHECK(cm_game_scene(game, NULL, 0, &length) == CM_TOO_SMALL && length > 0); /* a size asked */
    CHECK(strcmp(cm_status_name(CM_TOO_SMALL), "buffer too small") == 0);
    CHECK(cm_version() == CM_VERSION);
    /* This library has no window, so it draws nothing. */
    unsigned char pixel[4];
    CHECK(cm_game_render_rgba(game, pixel, sizeof pixel) == CM_NO_RENDERER);
    CHECK(cm_game_render_gl(game) == CM_NO_RENDERER);
    CHECK(cm_game_destroy(game) == CM_OK);
}

/* A save folder that cannot be written still plays, and the host is told so at once. */
static void read_only_store(const char* data, const char* content) {
    char blocker[512], saves[600];
    snprintf(blocker, sizeof blocker, "%s/a file", data);
    FILE* file = fopen(blocker, "w");
    CHECK(file != NULL);
    if (!file) return;
    fclose(file);
    snprintf(saves, sizeof saves, "%s/saves", blocker); /* beneath a file: not even root makes it */
    cm_game* game = NULL;
    struct log_lines log = {0, 0, 0, ""};
    CHECK(cm_game_open(saves, content, on_log, &log, &game) == CM_STORE_READ_ONLY);
    CHECK(game != NULL && log.warnings > 0);
    if (!game) return;
    CHECK(cm_game_advance(game, 0.5) == CM_OK);
    CHECK(cm_game_destroy(game) == CM_OK);
}

/* The loudest sample of `count` stereo frames. */
static int peak(const int16_t* frames, int count) {
    int loudest = 0;
    for (int i = 0; i < 2 * count; ++i) {
        int level = abs(frames[i]);
        if (level > loudest) loudest = level;
    }
    return loudest;
}

/* The menu's music comes out of the game's sound, and a paused game is silent. */
static void sound(const char* data, const char* content) {
    enum { kRate = 48000, kCount = kRate / 2 };
    static int16_t frames[2 * kCount];
    cm_game* game = cm_game_create_with_content(data, content);
    CHECK(game != NULL);
    if (!game) return;
    frames[0] = 1;
    CHECK(cm_game_audio(game, frames, kCount, kRate) == CM_OK);
    CHECK(peak(frames, kCount) == 0); /* nothing plays before the first frame */

    cm_game_advance(game, 2.0);
    CHECK(cm_game_audio(game, frames, kCount, kRate) == CM_OK);
    CHECK(peak(frames, kCount) > 1000);
    cm_game_pause(game);
    CHECK(cm_game_audio(game, frames, kCount, kRate) == CM_OK);
    CHECK(peak(frames, kCount) == 0);
    cm_game_resume(game);
    cm_game_advance(game, 1.0 / 60);
    CHECK(cm_game_audio(game, frames, kCount, 22050) == CM_OK);
    CHECK(peak(frames, kCount) > 1000);

    CHECK(cm_game_audio(NULL, frames, kCount, kRate) == CM_BAD_ARGUMENT);
    CHECK(cm_game_audio(game, NULL, 1, kRate) == CM_BAD_ARGUMENT);
    CHECK(cm_game_audio(game, frames, -1, kRate) == CM_BAD_ARGUMENT);
    CHECK(cm_game_audio(game, frames, kCount, CM_AUDIO_RATE_MIN - 1) == CM_BAD_ARGUMENT);
    CHECK(cm_game_audio(game, frames, kCount, CM_AUDIO_RATE_MAX + 1) == CM_BAD_ARGUMENT);
    CHECK(cm_game_audio(game, NULL, 0, kRate) == CM_OK);
    CHECK(cm_game_destroy(game) == CM_OK);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s FIXTURE_CONTENT_DIR GAME_CONTENT_DIR\n", argv[0]);
        return 2;
    }
    char data[] = "/tmp/citymissions-capi-XXXXXX";
    if (!mkdtemp(data)) return 2;

    /* NULL games are harmless. */
    cm_game_set_message_handler(NULL, on_message, NULL);
    cm_game_advance(NULL, 1.0);
    cm_game_call(NULL, "Brawn", "GetBrawn", NULL);
    cm_game_destroy(NULL);
    CHECK(cm_game_create_with_content(data, "/no/such/content") == NULL);
    CHECK(cm_game_create_with_content("", argv[1]) == NULL); /* not the current folder */

    video_round_trip(data, argv[1]);
    end_from_handler(data, argv[1]);
    video_round_trip(data, argv[1]); /* a second game in the same process starts afresh */
    play_by_pointer(data, argv[2]);
    rect_while_popping(data, argv[2]);
    drive_with_two_fingers(data, argv[2]);
    bad_arguments(data, argv[2]);
    read_only_store(data, argv[2]);
    sound(data, argv[2]);

    nftw(data, remove_entry, 8, FTW_DEPTH | FTW_PHYS);
    if (failures) fprintf(stderr, "%d checks failed\n", failures);
    return failures ? 1 : 0;
}
