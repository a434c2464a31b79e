#pragma once

// The game instance behind the C interface, shared by the calls and by the
// pictures, which a library with the renderer adds.

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "app/capi/citymissions.h"
#include "app/common/session.hpp"
#include "app/sound/mixer.hpp"
#include "app/sound/voices.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/finger.hpp"
#include "engine/ui/touches.hpp"
#include "engine/ui/ui_screen.hpp"
#include "engine/world/world.hpp"

namespace capi {

// The host as the embedder sees it: one function pointer.
class FunctionHost final : public engine::HostInterface {
public:
    void call(std::string_view method, std::string_view argument) override {
        if (!handler) return;
        std::string name(method), parameter(argument);
        handler(user, name.c_str(), parameter.c_str());
    }
    cm_message_fn handler = nullptr;
    void* user = nullptr;
};

// The log as the embedder sees it: plain lines to its function, or standard error.
struct FunctionLog {
    void write(engine::LogLevel level, std::string_view text) const;
    cm_log_fn handler = nullptr;
    void* user = nullptr;
};

// Runs `body`, keeping every exception on this side of the C boundary.
template <class F>
cm_status guarded(const FunctionLog& log, const char* what, F&& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        log.write(engine::LogLevel::Error, std::string(what) + ": " + e.what());
    } catch (...) {
        log.write(engine::LogLevel::Error, std::string(what) + " failed");
    }
    return CM_FAILED;
}

// What draws the game's frames; only a library with the renderer makes one.
struct Pictures;
struct PicturesDeleter {
    void operator()(Pictures* pictures) const;
};

}  // namespace capi

struct cm_game {
    capi::FunctionHost host;  // outlive the session: the game may call them while it ends
    capi::FunctionLog log;
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<engine::Finger> finger;  // the pointer calls
    std::unique_ptr<engine::Touches> touches;
    std::unique_ptr<capi::Pictures, capi::PicturesDeleter> pictures;
    sound::Mixer mixer;  // the game's sounds, for cm_game_audio
    sound::Voices voices{mixer};
    bool paused = false;
    // The handler may call back while the game runs a frame or ends: it gets no
    // frame inside a frame, and its destroy waits until the running call returns.
    bool running = false;
    bool endRequested = false;

    engine::World& world() { return session->world(); }
    // A point of the host (origin top left) as the UI's (origin bottom left).
    glm::vec2 uiPoint(float x, float y) {
        return {x, world().service<engine::UiScreen>().size().y - y};
    }
};

namespace capi {

// Runs `body` on a live game, guarded.
template <class F>
cm_status onGame(cm_game* game, const char* what, F&& body) {
    if (!game) return CM_BAD_ARGUMENT;
    return guarded(game->log, what, std::forward<F>(body));
}

}  // namespace capi
