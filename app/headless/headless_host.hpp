#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/common/host_side.hpp"
#include "app/headless/json_lines.hpp"
#include "app/headless/options.hpp"

namespace engine {
class World;
}

namespace headless {

// The built-in host: prints every message the game sends and answers the
// requests the options say it answers, once each, between frames, in the order
// they were sent.
class HeadlessHost final : public app::HostSide {
public:
    HeadlessHost(const Options& options, JsonLines& out);

    // Also told of every message, after it is printed.
    std::function<void(std::string_view method, std::string_view argument)> heard;
    // Reported as a log line: a headless run opens nothing.
    void openURL(std::string_view url) override;
    // Reported as a log line; the run ends after the command that led to it.
    void quit() override;
    bool quitRequested() const { return quit_; }

    // Posts the answers owed so far to the host-bridge receiver.
    void answerPending(engine::World& world) { answerOwed(world); }
    // Posts one host call, as a real host would, and prints it. False when the
    // game's queue of host calls is full.
    bool post(engine::World& world, std::string callback, std::optional<std::string> argument) {
        return HostSide::post(world, {std::move(callback), std::move(argument)});
    }

private:
    void noteMessage(std::string_view method, std::string_view argument) override;
    void respond(app::HostRequest request, std::string_view argument) override;
    void noteAnswer(const Answer& answer) override;

    VideoAnswer video_;
    std::string channel_;
    std::optional<std::string> operate_;
    JsonLines& out_;
    bool quit_ = false;
};

}  // namespace headless
