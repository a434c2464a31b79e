/*
 * Implements the C calls a host uses to run the game, apart from drawing. cm_game_open builds a
 * cm_game, the state that later calls share: the session, the finger and touch trackers, the
 * mixer, the handlers and the paused and running flags. Calls that enter the game go mostly
 * through onGame, which refuses a null game and turns an exception into CM_FAILED. Frames run only
 * in cm_game_advance, which also updates the voices whose sound cm_game_audio mixes. A
 * cm_game_destroy made while a frame runs is put off until cm_game_advance finishes.
 */
#include "app/capi/citymissions.h"

#include "app/capi/game.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "app/common/background.hpp"
#include "app/common/session.hpp"
#include "app/headless/selector.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/finger.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/touches.hpp"
#include "engine/ui/ui_screen.hpp"
#include "game/shell/ui_manager.hpp"

namespace {

// Copies `text` into the host's buffer, or "" when it does not fit.
cm_status copyOut(std::string_view text, char* buffer, size_t size, size_t* length) {
    // The length is set before the checks, so a host can pass a null buffer with size 0, get
    // CM_TOO_SMALL and learn how much to allocate.
    if (length) *length = text.size();
    if (!buffer && size > 0) return CM_BAD_ARGUMENT;
    // The NUL needs a byte of its own, hence >=: "Menu" has 4 characters and needs size 5, while
    // size 4 gives "".
    if (text.size() >= size) {
        if (size > 0) buffer[0] = '\0';
        return CM_TOO_SMALL;
    }
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return CM_OK;
}

std::string asText(const engine::SettingValue& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    char digits[32];
    auto end = std::visit(
        [&](auto number) -> char* {
            // std::visit compiles this lambda for every alternative and std::to_chars takes no
            // string, so strings need a branch of their own. It is not reached at run time,
            // because they have returned above.
            if constexpr (std::is_same_v<decltype(number), std::string>)
                return digits;
            else
                return std::to_chars(digits, digits + sizeof digits, number).ptr;
        },
        value);
    return {digits, end};
}

}  // namespace

namespace capi {

void FunctionLog::write(engine::LogLevel level, std::string_view text) const {
    std::string line = engine::plainText(text);
    if (!handler) {
        const char* prefix = level == engine::LogLevel::Error     ? "error: "
                             : level == engine::LogLevel::Warning ? "warning: "
                                                                  : "";
        std::fprintf(stderr, "citymissions: %s%s\n", prefix, line.c_str());
        return;
    }
    cm_log_level cLevel = level == engine::LogLevel::Error     ? CM_LOG_ERROR
                          : level == engine::LogLevel::Warning ? CM_LOG_WARNING
                                                               : CM_LOG_INFO;
    handler(user, cLevel, line.c_str());
}

}  // namespace capi

namespace {

using capi::guarded;
using capi::onGame;

// The pointer calls differ only in the Finger method given as `action`. A NaN or infinite point is
// refused even while paused, whereas a finite one is then accepted and ignored. uiPoint turns y
// over: on a screen 576 high, y 100 becomes 476.
template <void (engine::Finger::*action)(glm::vec2)>
cm_status pointer(cm_game* game, float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return CM_BAD_ARGUMENT;
    return onGame(game, "pointer", [&] {
        if (!game->paused) (game->finger.get()->*action)(game->uiPoint(x, y));
        return CM_OK;
    });
}

// One of the host's fingers; `refused` when the fingers cannot take it.
template <bool (engine::Touches::*action)(std::int64_t, glm::vec2), cm_status refused>
cm_status touch(cm_game* game, std::int64_t id, float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return CM_BAD_ARGUMENT;
    return onGame(game, "touch", [&] {
        // The pause test comes first, so while paused the action does not run and no id is
        // refused, not even an unknown one.
        if (game->paused || (game->touches.get()->*action)(id, game->uiPoint(x, y))) return CM_OK;
        return refused;
    });
}

}  // namespace

extern "C" {

int cm_version(void) {
    return CM_VERSION;
}

const char* cm_status_name(cm_status status) {
    switch (status) {
        case CM_OK:
            return "ok";
        case CM_BAD_ARGUMENT:
            return "bad argument";
        case CM_UNKNOWN_NAME:
            return "unknown name";
        case CM_TOO_SMALL:
            return "buffer too small";
        case CM_BUSY:
            return "busy";
        case CM_QUEUE_FULL:
            return "queue full";
        case CM_NO_CONTENT:
            return "no content";
        case CM_FAILED:
            return "failed";
        case CM_NO_RENDERER:
            return "no renderer";
        case CM_STORE_READ_ONLY:
            return "store read only";
    }
    return "unknown status";
}

cm_status cm_game_open(const char* data_dir, const char* content_dir, cm_log_fn log, void* log_user,
                       cm_game** game) {
    if (!game) return CM_BAD_ARGUMENT;
    *game = nullptr;
    if (data_dir && !*data_dir) return CM_BAD_ARGUMENT;  // not the current folder
    auto made = std::make_unique<cm_game>();
    made->log = {log, log_user};
    return guarded(made->log, "open", [&] {
        app::SessionOptions options;
        if (data_dir) options.dataDir = data_dir;
        if (content_dir) options.contentDir = content_dir;
        // The session is given pointers into *made, here and in the log sink. They stay good
        // because release() below hands over the heap object without moving it, and through them
        // later handler changes take effect.
        options.host = &made->host;
        options.logSink = [log = &made->log](engine::LogLevel level, std::string_view text) {
            log->write(level, text);
        };
        std::vector<std::string> errors;
        made->session = app::GameSession::open(std::move(options), errors);
        for (const auto& e : errors) made->log.write(engine::LogLevel::Error, e);
        if (!made->session) return CM_NO_CONTENT;
        made->finger = std::make_unique<engine::Finger>(made->world());
        made->touches = std::make_unique<engine::Touches>(made->world());
        // Read before release(), which leaves `made` null. Until then `made` owns the game, so an
        // early return or an exception frees it and *game stays null.
        bool saving = made->world().settings().saving();
        *game = made.release();
        return saving ? CM_OK : CM_STORE_READ_ONLY;
    });
}

cm_game* cm_game_create(const char* data_dir) {
    return cm_game_create_with_content(data_dir, nullptr);
}

// The status is dropped, so a game that cannot save looks the same here as one that can; a failure
// leaves null.
cm_game* cm_game_create_with_content(const char* data_dir, const char* content_dir) {
    cm_game* game = nullptr;
    cm_game_open(data_dir, content_dir, nullptr, nullptr, &game);
    return game;
}

cm_status cm_game_set_message_handler(cm_game* game, cm_message_fn handler, void* user) {
    if (!game) return CM_BAD_ARGUMENT;
    game->host.handler = handler;
    game->host.user = user;
    return CM_OK;
}

cm_status cm_game_set_log_handler(cm_game* game, cm_log_fn handler, void* user) {
    if (!game) return CM_BAD_ARGUMENT;
    game->log = {handler, user};
    return CM_OK;
}

cm_status cm_game_advance(cm_game* game, double real_seconds) {
    if (!game || !std::isfinite(real_seconds) || real_seconds <= 0) return CM_BAD_ARGUMENT;
    if (game->running) return CM_BUSY;
    if (game->paused) return CM_OK;
    game->running = true;
    cm_status status = guarded(game->log, "advance", [&] {
        constexpr double kFrame = 1.0 / 60.0;
        // Splits the time into frames of 1/60 s and a shorter last one: 0.04 s gives two full
        // frames and one of about 0.0067 s. The 1e-9 limit keeps rounding left by the repeated
        // subtraction from becoming an extra frame. A destroy requested by a handler stops the
        // loop after the current frame.
        while (real_seconds > 1e-9 && !game->endRequested) {
            double frame = std::min(kFrame, real_seconds);
            game->world().tick(frame);
            game->voices.update(game->world());
            real_seconds -= frame;
        }
        return CM_OK;
    });
    // Must be cleared first, or cm_game_destroy would only set endRequested again and free
    // nothing. An exception from a frame was caught by guarded, so this line is reached then too.
    // After a requested destroy `game` is gone, and the status returned is that of the frames.
    game->running = false;
    if (game->endRequested) cm_game_destroy(game);
    return status;
}

cm_status cm_game_audio(cm_game* game, int16_t* frames, int count, int rate) {
    if (count < 0 || (count > 0 && !frames) || rate < CM_AUDIO_RATE_MIN || rate > CM_AUDIO_RATE_MAX)
        return CM_BAD_ARGUMENT;
    return onGame(game, "audio", [&] {
        // Stereo takes two samples a frame, so 800 frames fill 1600 values. While paused the mixer
        // is not called, so its sounds do not move on. The cast comes before the doubling, so a
        // large count cannot overflow int.
        if (game->paused)
            std::fill_n(frames, std::size_t(count) * 2, std::int16_t(0));
        else
            game->mixer.mix(frames, std::size_t(count), rate);
        return CM_OK;
    });
}

cm_status cm_game_call(cm_game* game, const char* object, const char* method, const char* text) {
    if (!object || !method) return CM_BAD_ARGUMENT;
    return onGame(game, "call", [&] {
        // A null text stays an empty optional, distinct from ""; a std::string cannot be assigned
        // from a null pointer.
        std::optional<std::string> argument;
        if (text) argument = text;
        bool queued = game->world().hostCalls().post({object, method, std::move(argument)});
        return queued ? CM_OK : CM_QUEUE_FULL;
    });
}

// uiPoint and cm_game_object_rect read this size to turn y over, so a point sent before a change
// is converted with the old height.
cm_status cm_game_set_screen_size(cm_game* game, int width, int height) {
    if (width < 1 || height < 1 || width > 16384 || height > 16384) return CM_BAD_ARGUMENT;
    return onGame(game, "screen size", [&] {
        game->world().service<engine::UiScreen>().setSize({width, height});
        return CM_OK;
    });
}

cm_status cm_game_pointer_down(cm_game* game, float x, float y) {
    return pointer<&engine::Finger::press>(game, x, y);
}

cm_status cm_game_pointer_move(cm_game* game, float x, float y) {
    return pointer<&engine::Finger::move>(game, x, y);
}

cm_status cm_game_pointer_up(cm_game* game, float x, float y) {
    return pointer<&engine::Finger::release>(game, x, y);
}

cm_status cm_game_touch_down(cm_game* game, int64_t id, float x, float y) {
    return touch<&engine::Touches::down, CM_BAD_ARGUMENT>(game, id, x, y);
}

cm_status cm_game_touch_move(cm_game* game, int64_t id, float x, float y) {
    return touch<&engine::Touches::move, CM_UNKNOWN_NAME>(game, id, x, y);
}

cm_status cm_game_touch_up(cm_game* game, int64_t id, float x, float y) {
    return touch<&engine::Touches::up, CM_UNKNOWN_NAME>(game, id, x, y);
}

cm_status cm_game_touch_cancel(cm_game* game, int64_t id) {
    return onGame(game, "touch", [&] {
        return game->paused || game->touches->cancel(id) ? CM_OK : CM_UNKNOWN_NAME;
    });
}

cm_status cm_game_key(cm_game* game, const char* name, int down) {
    if (!name) return CM_BAD_ARGUMENT;
    return onGame(game, "key", [&] {
        // The name is checked before the pause, so an unknown one is reported even while paused; a
        // known key is then ignored.
        if (!engine::Input::isKey(name)) return CM_UNKNOWN_NAME;
        if (!game->paused) game->world().service<engine::Input>().setKey(name, down != 0);
        return CM_OK;
    });
}

cm_status cm_game_axis(cm_game* game, const char* name, float value) {
    if (!name || !std::isfinite(value)) return CM_BAD_ARGUMENT;
    return onGame(game, "axis", [&] {
        if (!engine::Input::isAxis(name)) return CM_UNKNOWN_NAME;
        if (!game->paused) game->world().service<engine::Input>().setAxis(name, value);
        return CM_OK;
    });
}

cm_status cm_game_pause(cm_game* game) {
    return onGame(game, "pause", [&] {
        // Runs only on the change to paused, so a second pause does not repeat it. The flag is set
        // afterwards: if this throws, the game still counts as running and the host can pause
        // again.
        if (!game->paused) app::enterBackground(game->world(), *game->finger, *game->touches);
        game->paused = true;
        return CM_OK;
    });
}

cm_status cm_game_resume(cm_game* game) {
    return onGame(game, "resume", [&] {
        // `paused` is cleared only after this call, so an exception leaves the game paused.
        if (game->paused) app::enterForeground(game->world());
        game->paused = false;
        return CM_OK;
    });
}

cm_status cm_game_scene(cm_game* game, char* buffer, size_t size, size_t* length) {
    return onGame(game, "scene", [&] {
        return copyOut(game->world().activeScene().name(), buffer, size, length);
    });
}

cm_status cm_game_panels(cm_game* game, char* buffer, size_t size, size_t* length) {
    return onGame(game, "panels", [&] {
        std::string lines;
        for (const std::string& key : game::UIManager::Instance(game->world()).shownPanels()) {
            if (!lines.empty()) lines += '\n';
            lines += key;
        }
        return copyOut(lines, buffer, size, length);
    });
}

cm_status cm_game_stored_value(cm_game* game, const char* key, char* buffer, size_t size,
                               size_t* length) {
    if (!key) return CM_BAD_ARGUMENT;
    return onGame(game, "stored value", [&] {
        const engine::SettingValue* value = game->world().settings().value(key);
        if (!value) {
            if (length) *length = 0;
            return CM_UNKNOWN_NAME;
        }
        // copyOut finishes within this statement, while the temporary string it views is still
        // alive.
        return copyOut(asText(*value), buffer, size, length);
    });
}

cm_status cm_game_object_rect(cm_game* game, const char* selector, float* x, float* y, float* width,
                              float* height) {
    if (!selector || !x || !y || !width || !height) return CM_BAD_ARGUMENT;
    return onGame(game, "object rect", [&] {
        headless::Selection found = headless::select(game->world(), selector);
        if (!found.object || !found.object->activeInHierarchy()) return CM_UNKNOWN_NAME;
        std::optional<engine::UiRect> rect = engine::visibleScreenRect(*found.object);
        if (!rect) return CM_UNKNOWN_NAME;
        // UI rectangles count y from the bottom, so the top edge is max.y: on a screen 576 high, a
        // rectangle from y 400 to 450 gives *y 126 and *height 50.
        float screenHeight = game->world().service<engine::UiScreen>().size().y;
        *x = rect->min.x;
        *y = screenHeight - rect->max.y;
        *width = rect->size().x;
        *height = rect->size().y;
        return CM_OK;
    });
}

cm_status cm_game_destroy(cm_game* game) {
    if (!game) return CM_BAD_ARGUMENT;
    if (game->running) {
        game->endRequested = true;
        return CM_OK;
    }
    // While the game ends, a handler's cm_game_advance gets CM_BUSY and its cm_game_destroy only
    // sets a flag, so the game is not deleted twice.
    game->running = true;
    cm_status status = guarded(game->log, "destroy", [&] {
        // The session goes last, because the finger and the touches were made on its world.
        game->pictures.reset();
        game->touches.reset();
        game->finger.reset();
        game->session.reset();
        return CM_OK;
    });
    // Stands after guarded, which may still log through game->log, and frees the game even when
    // the shutdown failed.
    delete game;
    return status;
}

}  // extern "C"
