/*
 * Builds a sample ad record as JSON and serves the picture it points to from a small HTTP server
 * inside the process. record asks serve for a picture's address first; serve starts the server
 * when there is none, loads the picture's file into the server's map and returns the URL. The
 * server answers on threads of its own, so the map is shared under a mutex. A failure on the way
 * comes out as an empty string.
 */
#include "app/desktop/host/sample_ads.hpp"

#include <httplib.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/resources/resources.hpp"
#include "engine/world/world.hpp"

namespace desktop {

// Serves named files from memory on 127.0.0.1 and a free port.
struct SampleAds::Server {
    Server() {
        // The captured part is the path without its leading slash, so "/BgCity.png" looks up
        // "BgCity.png", the key serve stores.
        http.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            auto found = files.find(request.matches[1]);
            if (found == files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "image/png");
        });
        // Binding happens before the thread starts, so the port is already known when the
        // constructor returns. If it fails there is no thread, and the destructor has nothing to
        // stop.
        port = http.bind_to_any_port("127.0.0.1");
        if (port > 0) thread = std::thread([this] { http.listen_after_bind(); });
    }
    ~Server() {
        if (!thread.joinable()) return;
        // stop() does nothing until the loop runs.
        while (!http.is_running()) std::this_thread::yield();
        http.stop();
        thread.join();
    }

    httplib::Server http;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    int port = -1;
    std::thread thread;
};

// These are defaulted here, where Server is a complete type, because unique_ptr needs that to
// delete it.
SampleAds::SampleAds() = default;
SampleAds::~SampleAds() = default;
// Only the pointer moves; the Server stays where it is, so the `this` its handler and thread hold
// remains valid.
SampleAds::SampleAds(SampleAds&&) noexcept = default;
SampleAds& SampleAds::operator=(SampleAds&&) noexcept = default;

std::string SampleAds::serve(engine::World& world, const std::string& picture) {
    if (!server_) server_ = std::make_unique<Server>();
    // A server that could not bind is kept, so later calls also end here and do not try again.
    if (server_->port <= 0) return "";
    const engine::Sprite* sprite = world.resources().sprite("Pictures/" + picture);
    if (!sprite || sprite->file.empty()) return "";
    std::ifstream in(sprite->file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.empty()) return "";
    std::lock_guard lock(server_->mutex);
    server_->files[picture + ".png"] = std::move(bytes);
    return "http://127.0.0.1:" + std::to_string(server_->port) + "/" + picture + ".png";
}

std::string SampleAds::record(engine::World& world, bool icon, bool chinese) {
    std::string picture = serve(world, icon ? "GiftBox" : "BgCity");
    if (picture.empty()) return "";
    // Both kinds share the counter, and it rises only once a picture is served: an icon and then a
    // card give dev-icon-1 and dev-card-2.
    std::string id = (icon ? "dev-icon-" : "dev-card-") + std::to_string(++count_);
    auto words = [chinese](const char* english, const char* chineseWords) {
        return chinese ? chineseWords : english;
    };
    nlohmann::json ad = {
        {"adId", id},
        {"title", words("Sunset Drive: race the city at dusk", "日落飞车：黄昏时分在城市里竞速")},
        {"source", words("Sample Studio", "示例工作室")},
        {"clickBtnTxt", words("Install", "安装")},
        {"creativeType", 2},
        {"imgUrlList", {picture}}};
    if (icon) ad["icon"] = picture;
    return nlohmann::json{{"code", 200},
                          {"adList", {ad}},
                          {"config",
                           {{"closeBgBtn", false},
                            {"isTest", true},
                            {"isTextBtn", true},
                            {"closeBtnWidth", icon ? 34 : 44},
                            {"closeBtnHeight", icon ? 34 : 44},
                            {"closePosX", icon ? 62 : 516},
                            {"closePosY", 0}}},
                          {"icon",
                           {{"type", 2},
                            {"horizontal", "right"},
                            {"vertical", "top"},
                            {"horizontal_num", 24},
                            {"vertical_num", 60}}}}
        .dump();
}

}  // namespace desktop
