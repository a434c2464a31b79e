#include "app/capi/citymissions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/common/session.hpp"

namespace {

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

// Runs `body`, keeping every exception on this side of the C boundary.
template <class F>
void guarded(const char* what, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "citymissions: %s: %s\n", what, e.what());
    } catch (...) {
        std::fprintf(stderr, "citymissions: %s failed\n", what);
    }
}

}  // namespace

struct cm_game {
    FunctionHost host;  // outlives the session: the game may call it while it ends
    std::unique_ptr<app::GameSession> session;
    // The handler may call back while the game runs a frame or ends: it gets no
    // frame inside a frame, and its destroy waits until the running call returns.
    bool running = false;
    bool endRequested = false;
};

extern "C" {

cm_game* cm_game_create(const char* data_dir) {
    return cm_game_create_with_content(data_dir, nullptr);
}

cm_game* cm_game_create_with_content(const char* data_dir, const char* content_dir) {
    cm_game* made = nullptr;
    guarded("create", [&] {
        auto game = std::make_unique<cm_game>();
        app::SessionOptions options;
        if (data_dir) options.dataDir = data_dir;
        if (content_dir) options.contentDir = content_dir;
        options.host = &game->host;
        options.logSink = engine::terminalLogSink();
        std::vector<std::string> errors;
        game->session = app::GameSession::open(std::move(options), errors);
        for (const auto& e : errors) std::fprintf(stderr, "citymissions: %s\n", e.c_str());
        if (game->session) made = game.release();
    });
    return made;
}

void cm_game_set_message_handler(cm_game* game, cm_message_fn handler, void* user) {
    if (!game) return;
    game->host.handler = handler;
    game->host.user = user;
}

void cm_game_advance(cm_game* game, double real_seconds) {
    if (!game || game->running || !std::isfinite(real_seconds) || real_seconds <= 0) return;
    game->running = true;
    guarded("advance", [&] {
        constexpr double kFrame = 1.0 / 60.0;
        while (real_seconds > 1e-9 && !game->endRequested) {
            double frame = std::min(kFrame, real_seconds);
            game->session->world().tick(frame);
            real_seconds -= frame;
        }
    });
    game->running = false;
    if (game->endRequested) cm_game_destroy(game);
}

int cm_game_call(cm_game* game, const char* object, const char* method, const char* text) {
    if (!game || !object || !method) return 0;
    bool queued = false;
    guarded("call", [&] {
        std::optional<std::string> argument;
        if (text) argument = text;
        queued = game->session->world().hostCalls().post({object, method, std::move(argument)});
    });
    return queued ? 1 : 0;
}

void cm_game_destroy(cm_game* game) {
    if (!game) return;
    if (game->running) {
        game->endRequested = true;
        return;
    }
    game->running = true;
    guarded("destroy", [&] { game->session.reset(); });
    delete game;
}

}  // extern "C"
