#include "app/headless/headless_host.hpp"

#include <string>

#include "app/common/session.hpp"
#include "engine/world/world.hpp"

namespace headless {

HeadlessHost::HeadlessHost(const Options& options, JsonLines& out)
    : video_(options.video), channel_(options.channel), operate_(options.operate), out_(out) {}

void HeadlessHost::call(std::string_view method, std::string_view argument) {
    out_.write("send", {{"name", method}, {"param", argument}});
    if (heard) heard(method, argument);
    if (auto answer = answerTo(method)) owed_.push_back(std::move(*answer));
}

void HeadlessHost::openURL(std::string_view url) {
    out_.write("log", {{"text", "open URL " + std::string(url)}});
}

std::optional<HeadlessHost::Answer> HeadlessHost::answerTo(std::string_view method) const {
    if (method == "ADShowVideo" || method == "TestADShowVideo") {
        switch (video_) {
            case VideoAnswer::Yes:
                return Answer{"callMsg", "ok"};
            case VideoAnswer::No:
                return Answer{"callFail", ""};
            case VideoAnswer::Hold:
                return std::nullopt;
        }
    }
    if (method == "onChannelInfo") return Answer{"callChannel", channel_};
    if (method == "onReqOperate" && operate_) return Answer{"callAcceptOperate", *operate_};
    return std::nullopt;
}

void HeadlessHost::answerPending(engine::World& world) {
    auto owed = std::move(owed_);
    owed_.clear();
    for (auto& answer : owed) post(world, std::move(answer.callback), std::move(answer.argument));
}

bool HeadlessHost::post(engine::World& world, std::string callback,
                        std::optional<std::string> argument) {
    out_.write("host", {{"callback", callback},
                        {"arg", argument ? nlohmann::ordered_json(*argument) : nullptr}});
    return world.hostCalls().post(
        {std::string(app::kHostReceiver), std::move(callback), std::move(argument)});
}

}  // namespace headless
