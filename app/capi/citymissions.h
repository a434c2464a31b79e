/* citymissions.h: embedding the game in a host application.
 *
 * A host makes a game instance, registers a function that receives the game's
 * messages, drives it by handing it the real time that passed, and calls named
 * methods on named scene objects with one text, as a mobile host does. The game
 * never reads the clock on its own: it runs only inside cm_game_advance, and its
 * messages reach the handler there (and in cm_game_destroy, as it ends), on the
 * calling thread. The handler may call cm_game_call; cm_game_advance does nothing
 * inside it, and cm_game_destroy ends the game when the running call returns.
 *
 * Every function accepts NULL where a pointer is expected and then does nothing
 * (or returns NULL). No function lets a C++ exception escape. Instances are
 * independent of each other. Use an instance from one thread at a time, except
 * cm_game_call, which any thread may call while the instance lives.
 */
#ifndef CITYMISSIONS_H
#define CITYMISSIONS_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define CM_API __attribute__((visibility("default")))
#else
#define CM_API
#endif

/* One game instance. */
typedef struct cm_game cm_game;

/* Receives a game-to-host message: `name` is the host method the game calls
 * ("onReqOperate", "TestADShowVideo"...), `parameter` its one text (never NULL).
 * Both are valid only during the call. */
typedef void (*cm_message_fn)(void* user, const char* name, const char* parameter);

/* Starts a game with the installed content. `data_dir` is the folder of the save
 * store (NULL: the XDG data folder of the game). NULL when the game cannot
 * start; the reasons are written to standard error. */
CM_API cm_game* cm_game_create(const char* data_dir);

/* The same with the content folder given (NULL: the installed content). */
CM_API cm_game* cm_game_create_with_content(const char* data_dir, const char* content_dir);

/* Sets, replaces or (with a NULL function) removes the message handler. */
CM_API void cm_game_set_message_handler(cm_game* game, cm_message_fn handler, void* user);

/* Runs the game for `real_seconds` of real time, in frames of at most 1/60 s. */
CM_API void cm_game_advance(cm_game* game, double real_seconds);

/* Calls the method `method` on the scene object named `object`, with the text
 * `text` (NULL: no text). The call is delivered at the start of the next frame.
 * Returns 1 when queued, 0 when refused: between two frames the game holds at
 * most 1024 calls and 4 MiB of their texts, and the game logs how many it refused. */
CM_API int cm_game_call(cm_game* game, const char* object, const char* method, const char* text);

/* Saves the store and ends the game. */
CM_API void cm_game_destroy(cm_game* game);

#ifdef __cplusplus
}
#endif

#endif /* CITYMISSIONS_H */
