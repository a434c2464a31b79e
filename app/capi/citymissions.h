/* citymissions.h: embedding the game in a host application.
 *
 * A host makes a game instance, registers a function that receives the game's
 * messages, drives it by handing it the real time that passed, feeds it the
 * player's pointer and keys, and calls named methods on named scene objects
 * with one text, as a mobile host does. The game never reads the clock on its
 * own: it runs only inside cm_game_advance, and its messages and log lines
 * reach the handlers there (and in cm_game_open and cm_game_destroy), on the
 * calling thread. The message handler may call every function but
 * cm_game_advance, which refuses (CM_BUSY); cm_game_destroy there ends the game
 * when the running call returns.
 *
 * Status: every function but cm_version returns a cm_status; CM_OK is 0.
 * No function lets a C++ exception escape (CM_FAILED, with a log line).
 *
 * Ownership: the library copies every text it is given and keeps no pointer
 * the host passed, except the handlers' `user` values, which it hands back
 * untouched. Texts it passes to a handler are valid only during that call.
 * Texts it returns are written into the host's buffer of `size` bytes, always
 * NUL-terminated when `size` > 0; `length`, when not NULL, receives the text's
 * length without the NUL, also when the buffer was too small (CM_TOO_SMALL,
 * and the buffer holds "").
 *
 * Threads: instances are independent of each other. Use an instance from one
 * thread at a time, except cm_game_call, which any thread may call while the
 * instance lives (it only queues the call).
 *
 * Screen points are pixels of the screen the game draws on (cm_game_set_screen_size),
 * origin top left, x to the right, y down.
 *
 * Two libraries carry this interface, from the same code: citymissions
 * (pkg-config citymissions) loads none of a window's libraries and draws
 * nothing, and citymissions-gl (pkg-config citymissions-gl) adds the pictures,
 * through OpenGL. Link the one you need.
 *
 * Version 4 (CM_VERSION 4) adds several fingers at once (cm_game_touch_down,
 * cm_game_touch_move, cm_game_touch_up, cm_game_touch_cancel, CM_TOUCH_MAX);
 * the calls of version 3 are unchanged.
 * Version 3 (CM_VERSION 3) adds the sound (cm_game_audio); the calls of
 * version 2 are unchanged.
 * Version 2 (CM_VERSION 2) adds the pictures (cm_game_render_gl,
 * cm_game_render_rgba, cm_game_release_gl, CM_NO_RENDERER), the screen
 * objects' rectangles (cm_game_object_rect) and the warning
 * CM_STORE_READ_ONLY of cm_game_open; the calls of version 1 are unchanged.
 * Version 1 returned a status everywhere, with CM_OK = 0. Before it the header
 * had no version: cm_game_call returned 1 when queued and 0 otherwise, and the
 * other functions returned nothing or the game.
 */
#ifndef CITYMISSIONS_H
#define CITYMISSIONS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define CM_API __attribute__((visibility("default")))
#else
#define CM_API
#endif

/* The interface's version: raised whenever a call changes what it means. */
#define CM_VERSION 4

/* The version of the library loaded, to compare with CM_VERSION. */
CM_API int cm_version(void);

typedef enum cm_status {
    CM_OK = 0,
    CM_BAD_ARGUMENT, /* a NULL game or text, a number out of range, a finger past CM_TOUCH_MAX */
    CM_UNKNOWN_NAME, /* no such key, axis, stored value or finger down */
    CM_TOO_SMALL,    /* the text does not fit the buffer; `length` says how long it is */
    CM_BUSY,         /* cm_game_advance called from inside a handler */
    CM_QUEUE_FULL,   /* between two frames the game holds 1024 calls and 4 MiB of their texts */
    CM_NO_CONTENT,   /* the content folder is missing or unusable; the log says why */
    CM_FAILED,       /* anything else; the log says why */
    CM_NO_RENDERER,  /* this library draws nothing: link citymissions-gl for pictures */
    /* A warning of cm_game_open, which made the game: its save folder cannot be
     * written, so the game plays but keeps no progress (the log says why). */
    CM_STORE_READ_ONLY
} cm_status;

/* A short English name of a status ("ok", "bad argument"...), never NULL. */
CM_API const char* cm_status_name(cm_status status);

/* One game instance. */
typedef struct cm_game cm_game;

/* Receives a game-to-host message: `name` is the host method the game calls
 * ("onReqOperate", "TestADShowVideo"...), `parameter` its one text (never NULL). */
typedef void (*cm_message_fn)(void* user, const char* name, const char* parameter);

typedef enum cm_log_level { CM_LOG_INFO = 0, CM_LOG_WARNING, CM_LOG_ERROR } cm_log_level;

/* Receives one line of the game's log, plain text without a line end and
 * without the colour tags some lines carry for the game's own console. */
typedef void (*cm_log_fn)(void* user, cm_log_level level, const char* text);

/* Starts a game. `data_dir` is the folder of the save store (NULL: the XDG data
 * folder of the game; "" is refused), `content_dir` the game's content (NULL:
 * $CITYMISSIONS_CONTENT, else the content the library was built with). `log`
 * (may be NULL: standard error) gets the lines from the start, the reasons of
 * a failure among them. On success (CM_OK, or the warning CM_STORE_READ_ONLY)
 * *game is the new game; otherwise NULL. */
CM_API cm_status cm_game_open(const char* data_dir, const char* content_dir, cm_log_fn log,
                              void* log_user, cm_game** game);

/* cm_game_open with the log on standard error, returning the game or NULL. */
CM_API cm_game* cm_game_create(const char* data_dir);
CM_API cm_game* cm_game_create_with_content(const char* data_dir, const char* content_dir);

/* Sets, replaces or (with a NULL function) removes a handler. Without a log
 * handler the lines go to standard error. */
CM_API cm_status cm_game_set_message_handler(cm_game* game, cm_message_fn handler, void* user);
CM_API cm_status cm_game_set_log_handler(cm_game* game, cm_log_fn handler, void* user);

/* Runs the game for `real_seconds` (> 0, finite) of real time, in frames of at
 * most 1/60 s. While paused it runs nothing and returns CM_OK. */
CM_API cm_status cm_game_advance(cm_game* game, double real_seconds);

/* Calls the method `method` on the scene object named `object`, with the text
 * `text` (NULL: no text). The call is delivered at the start of the next
 * frame; one that reaches no object or method is dropped then. CM_QUEUE_FULL
 * when refused, and the next frame logs how many were. */
CM_API cm_status cm_game_call(cm_game* game, const char* object, const char* method,
                              const char* text);

/* The screen the game draws on and takes points on, in pixels (1 to 16384
 * each way; at the start 1024 x 576). The safe area (a notch, rounded corners)
 * is the channel record's "safeSize", which the host sends with callChannel
 * (docs/host.md): the panels keep that far from the top in portrait, from the
 * sides in landscape. */
CM_API cm_status cm_game_set_screen_size(cm_game* game, int width, int height);

/* One finger (or the mouse): down, moving and up at a screen point. A press
 * and a release over the same control is a tap; a drag that began on no
 * control turns the view. Taken at once, acted on in the next frame. */
CM_API cm_status cm_game_pointer_down(cm_game* game, float x, float y);
CM_API cm_status cm_game_pointer_move(cm_game* game, float x, float y);
CM_API cm_status cm_game_pointer_up(cm_game* game, float x, float y);

/* The most fingers down at once. */
#define CM_TOUCH_MAX 10

/* Fingers on a touch screen, several at once, each by the host's own id for it
 * (any number that stays the same from its down to its up: a platform's pointer
 * id, a touch's address): one holds the accelerator while another steers, taps
 * a button or drags the view. Each is a finger of its own, like the pointer's
 * above, which stays one more beside them. The first finger down on a control
 * owns it: another finger's press and release there neither press nor click it.
 * A finger that comes up hovers over nothing; cm_game_touch_cancel lifts it
 * without a click (the platform took the touch away).
 *
 * A down past CM_TOUCH_MAX fingers is refused (CM_BAD_ARGUMENT), and so are a
 * move, up or cancel of an id that is not down (CM_UNKNOWN_NAME), with nothing
 * changed. A down of an id already down (its up was lost) lifts it without a
 * click and presses it anew. cm_game_pause lifts every finger; while paused the
 * calls change nothing and return CM_OK. */
CM_API cm_status cm_game_touch_down(cm_game* game, int64_t id, float x, float y);
CM_API cm_status cm_game_touch_move(cm_game* game, int64_t id, float x, float y);
CM_API cm_status cm_game_touch_up(cm_game* game, int64_t id, float x, float y);
CM_API cm_status cm_game_touch_cancel(cm_game* game, int64_t id);

/* A key held down (`down` non-zero) or let go. The names: "W", "A", "S", "D",
 * "Up", "Down", "Left", "Right", "Space", "LeftShift", "F", "E", "C", "M",
 * "Return", "Escape", "Back" (the phone's back key). */
CM_API cm_status cm_game_key(cm_game* game, const char* name, int down);

/* An axis held at `value` (-1 to 1, clamped): "Vertical" or "Horizontal". */
CM_API cm_status cm_game_axis(cm_game* game, const char* name, float value);

/* The app went to the background (pause) or came back (resume): the pointer,
 * every finger and the keys are let go and the game's scripts are told. Pausing twice, or
 * resuming a running game, changes nothing. */
CM_API cm_status cm_game_pause(cm_game* game);
CM_API cm_status cm_game_resume(cm_game* game);

/* The name of the scene showing ("Menu", "Level1"...). */
CM_API cm_status cm_game_scene(cm_game* game, char* buffer, size_t size, size_t* length);

/* The panels shown (not those fading out), by class name, sorted, one a line
 * with no line end after the last ("LevelPanel\nTopPanel"); "" for none. */
CM_API cm_status cm_game_panels(cm_game* game, char* buffer, size_t size, size_t* length);

/* The stored value `key` (the keys of the save store: "Coins", "Brawns"...), as
 * text: an integer in decimal, a number as the shortest decimal that reads back
 * the same, a text as it is. CM_UNKNOWN_NAME when nothing is stored there. */
CM_API cm_status cm_game_stored_value(cm_game* game, const char* key, char* buffer, size_t size,
                                      size_t* length);

/* Pictures, at the screen size (cm_game_set_screen_size), of the game as it
 * stands after the last cm_game_advance. Only citymissions-gl draws; the
 * library without a window returns CM_NO_RENDERER from all three.
 *
 * cm_game_render_gl draws into the framebuffer bound for drawing in the host's
 * current OpenGL context (3.3 or later, core or compatibility, or OpenGL ES
 * 3.0), which needs a depth buffer, from its bottom left corner. Use one context for a game, made
 * current for each call; the game keeps its shaders and textures there until
 * cm_game_release_gl or cm_game_destroy, which need that context current too.
 * It changes the context's state (viewport, blending, depth test, bindings).
 *
 * cm_game_render_rgba draws into the host's buffer, rows top first, `stride`
 * bytes apart (at least 4 x width), 4 bytes a pixel (R, G, B, A = 255), through
 * an OpenGL context of the library's own that needs no window or display (Mesa's
 * software renderer will do). The thread's EGL context current before the call
 * is current again after it. On a thread with a GLX context current, EGL makes
 * no context current (libglvnd keeps the two apart): use cm_game_render_gl
 * there. */
CM_API cm_status cm_game_render_gl(cm_game* game);
CM_API cm_status cm_game_render_rgba(cm_game* game, unsigned char* pixels, size_t stride);
CM_API cm_status cm_game_release_gl(cm_game* game);

/* The rectangle of a shown screen object (a button, a panel, a text) in
 * screen points: its top left corner and its size. `selector` names it as the
 * headless protocol does (docs/automation.md): "MainPanel/playBtn",
 * "LevelPanel/levelButtons[0]". In a scroll view, the rectangle is the part
 * inside the view's window, which is what is drawn and what a touch at it
 * reaches. CM_UNKNOWN_NAME when it names no object or one not shown (inactive,
 * outside every canvas, or scrolled wholly out of its scroll view's window). */
CM_API cm_status cm_game_object_rect(cm_game* game, const char* selector, float* x, float* y,
                                     float* width, float* height);

/* The rates, in frames a second, that cm_game_audio mixes at. */
#define CM_AUDIO_RATE_MIN 8000
#define CM_AUDIO_RATE_MAX 192000

/* The game's sound: writes the next `count` frames of what its sounds play
 * (music, buttons, the results' jingles) into the host's buffer, interleaved
 * stereo 16-bit PCM, left first, 2 * `count` samples, at `rate` frames a
 * second (CM_AUDIO_RATE_MIN to CM_AUDIO_RATE_MAX). Each call moves the sound
 * on by `count` frames: a host asks, after each cm_game_advance, for that
 * time's worth of frames (1/60 s at 48000 is 800). Sounds started and ended
 * within one advance are not heard. While paused (cm_game_pause) it writes
 * silence and holds every sound where it is. The library keeps no pointer
 * to `frames`; call it from the thread that uses the instance, like the
 * others (an audio thread of the host copies from a buffer it fills). */
CM_API cm_status cm_game_audio(cm_game* game, int16_t* frames, int count, int rate);

/* Saves the store and ends the game. Inside a handler it ends the game when
 * the running call returns. */
CM_API cm_status cm_game_destroy(cm_game* game);

#ifdef __cplusplus
}
#endif

#endif /* CITYMISSIONS_H */
