/*
 * Stands in for the device around the game: it writes what the game sends as output lines and
 * answers requests with what the options chose. respond() hands each answer to owe() with the
 * callback's name, and noteAnswer() writes an answer out.
 */
#include "app/headless/headless_host.hpp"

#include <string>

#include "game/bridge/client_ide.hpp"

namespace headless {

namespace callbacks = game::ClientIdeCallback;

HeadlessHost::HeadlessHost(const Options& options, JsonLines& out)
    : video_(options.video), channel_(options.channel), operate_(options.operate), out_(out) {}

void HeadlessHost::noteMessage(std::string_view method, std::string_view argument) {
    out_.write("send", {{"name", method}, {"param", argument}});
    // The listener is optional, and calling an empty std::function would throw.
    if (heard) heard(method, argument);
}

void HeadlessHost::openURL(std::string_view url) {
    out_.write("log", {{"text", "open URL " + std::string(url)}});
}

void HeadlessHost::quit() {
    out_.write("log", {{"text", "quit"}});
    // The process is not ended here; the driver's loop asks for this before it reads another line.
    quit_ = true;
}

void HeadlessHost::respond(app::HostRequest request, std::string_view) {
    switch (request) {
        case app::HostRequest::Video:
            // A setting that is neither Yes nor No leaves the request without an answer.
            if (video_ == VideoAnswer::Yes) owe(std::string(callbacks::VideoWatched), "ok");
            if (video_ == VideoAnswer::No) owe(std::string(callbacks::VideoFailed), "");
            break;
        case app::HostRequest::Channel:
            owe(std::string(callbacks::Channel), channel_);
            break;
        case app::HostRequest::Operate:
            if (operate_) owe(std::string(callbacks::AcceptOperate), *operate_);
            break;
        default:
            break;
    }
}

void HeadlessHost::noteAnswer(const Answer& answer) {
    // A missing argument is written as null, which keeps it apart from an empty string.
    out_.write("host", {{"callback", answer.callback},
                        {"arg", answer.argument ? nlohmann::ordered_json(*answer.argument)
                                                : nlohmann::ordered_json(nullptr)}});
}

}  // namespace headless
