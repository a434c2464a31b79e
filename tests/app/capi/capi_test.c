/* The C interface as a host uses it, compiled as C. Argument: the fixture content folder. */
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

    CHECK(cm_game_call(game, "Brawn", "GetBrawn", NULL) == 1);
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
    CHECK(cm_game_call(game, NULL, "GetBrawn", NULL) == 0);
    CHECK(cm_game_call(game, "Brawn", NULL, NULL) == 0);
    cm_game_advance(game, 1.0 / 60);
    CHECK(got.count == 4);

    /* A host calling without pause meets the queue's bound, and the next frame takes calls again.
     */
    int queued = 0;
    while (queued < 100000 && cm_game_call(game, "Nobody", "Nothing", "x") == 1) ++queued;
    CHECK(queued == 1024);
    cm_game_advance(game, 1.0 / 60);
    CHECK(cm_game_call(game, "Nobody", "Nothing", "x") == 1);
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
    cm_game_advance(e->game, 1.0); /* no frame inside a frame */
    cm_game_destroy(e->game);      /* ends the game once the running frame is over */
}

static void end_from_handler(const char* data, const char* content) {
    struct ending e = {cm_game_create_with_content(data, content), 0};
    CHECK(e.game != NULL);
    if (!e.game) return;
    cm_game_set_message_handler(e.game, end_game, &e); /* "onReady" ends it */
    cm_game_advance(e.game, 1.0);
    CHECK(e.count == 2); /* the rest of that frame still spoke: the channel request */
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s CONTENT_DIR\n", argv[0]);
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

    nftw(data, remove_entry, 8, FTW_DEPTH | FTW_PHYS);
    if (failures) fprintf(stderr, "%d checks failed\n", failures);
    return failures ? 1 : 0;
}
