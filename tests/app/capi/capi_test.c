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

/* One game: a call to the counter's named method comes back as a message. */
static void count_once(const char* data, const char* content, const char* expected) {
    struct received got = {0, "", ""};
    cm_game* game = cm_game_create_with_content(data, content);
    CHECK(game != NULL);
    if (!game) return;
    cm_game_set_message_handler(game, on_message, &got);
    cm_game_advance(game, 0.5);
    cm_game_call(game, "Counter", "Increment", NULL);
    CHECK(got.count == 0); /* delivered at the start of the next frame */
    cm_game_advance(game, 1.0 / 60);
    CHECK(got.count == 1);
    CHECK(strcmp(got.name, "onPong") == 0);
    CHECK(strcmp(got.parameter, expected) == 0);

    /* Calls that reach nothing are dropped. */
    cm_game_call(game, "Nobody", "Increment", "text");
    cm_game_call(game, NULL, "Increment", NULL);
    cm_game_call(game, "Counter", NULL, NULL);
    cm_game_advance(game, 1.0 / 60);
    CHECK(got.count == 1);

    cm_game_set_message_handler(game, NULL, NULL);
    cm_game_call(game, "Counter", "Increment", NULL);
    cm_game_advance(game, 1.0 / 60);
    CHECK(got.count == 1);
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
    cm_game_set_message_handler(e.game, end_game, &e);
    cm_game_call(e.game, "Counter", "Increment", NULL);
    cm_game_advance(e.game, 1.0);
    CHECK(e.count == 1);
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
    cm_game_call(NULL, "Counter", "Increment", NULL);
    cm_game_destroy(NULL);
    CHECK(cm_game_create_with_content(data, "/no/such/content") == NULL);

    count_once(data, argv[1], "1");
    /* The store was flushed when the game ended: the count goes on. The
       second game's third call (without a handler) counted too. */
    count_once(data, argv[1], "3");
    end_from_handler(data, argv[1]);
    count_once(data, argv[1], "6"); /* the game that ended itself saved its count */

    nftw(data, remove_entry, 8, FTW_DEPTH | FTW_PHYS);
    if (failures) fprintf(stderr, "%d checks failed\n", failures);
    return failures ? 1 : 0;
}
