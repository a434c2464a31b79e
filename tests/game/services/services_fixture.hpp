#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/web/loopback_server.hpp"
#include "engine/web/web_client.hpp"
#include "game/game_components.hpp"
#include "game/services/local_game_configs.hpp"
#include "game/services/service_settings.hpp"
#include "game/services/zada_rudozez2015.hpp"
#include "support/game_world.hpp"
#include "support/test_png.hpp"
#include "support/test_world.hpp"

namespace services_test {

// The stored coins that promo codes and pushes add to.
inline constexpr const char* kCoins = "CoinsAvalaibleInGame";

// Every message to the host, every opened link, every quit.
class HostRecorder : public support::RecordingHost {
public:
    void quit() override { ++quits; }
    int quits = 0;
};

// The facade a test gives the controller: it holds a document, keeps the
// toasts and knows which games the device has.
class TestFacade : public game::LocalGameConfigs {
public:
    static void describe(engine::ClassBuilder<TestFacade>& c) { c.base<game::LocalGameConfigs>(); }
    void jarToast(std::string_view text) override { toasts.emplace_back(text); }
    void clickstorePHP(std::string_view target, std::string_view type) override {
        clicks.push_back(std::string(target) + " " + std::string(type));
    }
    std::vector<std::string> toasts, clicks;
    std::set<std::string, std::less<>> installed;

protected:
    bool gameInstalled(std::string_view id) const override { return installed.contains(id); }
};

// The settings a test runs with: the endpoints on the loopback server.
inline game::ServiceSettings testSettings(const engine::webtest::LoopbackServer& server) {
    game::ServiceSettings s;
    s.downloadTracking = server.url("");
    s.emailCollection = server.url("");
    s.promoCodes = {"LEVELA35", "TESTERCODES", "LEVELB15", "COINSCODE1000", "LEVEL1_"};
    s.push = {"11111111-2222-3333-4444-555555555555", "123456789012"};
    s.storeLinks = {"market://details?id=", "https://store.example/details?id="};
    s.gameServices.leaderboard = "CgkIleaderboard00A";
    s.gameServices.achievements = {"CgkIachievement01A", "CgkIachievement02A", "CgkIachievement03A",
                                   "CgkIachievement04A", "CgkIachievement05A"};
    return s;
}

// A game instance on scenes of its own, whose first scene ("Loader") is loaded,
// with the endpoints on a loopback server.
class ServicesGame {
public:
    explicit ServicesGame(
        std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::inMemory()) {
        engine::registerUiComponents();
        game::registerComponents();
        engine::registerComponents<TestFacade>();
        auto resources = std::make_shared<engine::Resources>();
        std::vector<std::string> scenes = {"Loader", "Menu", "MenuScene", "Level HoodMem2",
                                           "Levelcomplete"};
        resources->setBuildList(scenes);
        for (const auto& name : scenes)
            resources->addScene(name, {{"objects", nlohmann::json::array()}});
        for (const char* sprite : {"Pictures/Close", "Pictures/SignedOut", "Pictures/SignedIn",
                                   "Pictures/English", "Pictures/Chinese"})
            resources->addSprite({sprite, {64, 64}, {}, nullptr});
        world = std::make_unique<support::TestWorld>(
            engine::WorldOptions{.resources = resources, .settings = std::move(store)});
        logged = std::make_unique<engine::MemoryLogSink>(world->log());
        world->setHost(&host);
        game::ServiceSettings::use(*world, testSettings(server));
        frame();
    }

    void frame(double seconds = support::kFrame) { world->tick(seconds); }
    void wait(double seconds) { support::wait(*world, seconds); }

    // Frames until `done`, letting the web worker go on in between; false past a bound.
    bool tickUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            world->web().waitIdle(std::chrono::milliseconds(5));
            frame();
        }
        return done();
    }

    // Frames until every web request so far has been answered.
    bool settle() {
        return tickUntil([this] { return !world->web().busy(); });
    }

    void loadScene(const std::string& name) {
        world->loadScene(name);
        frame();
    }

    // The controller, on its scene object, after its first frame.
    game::ZadaRudozez2015& controller() {
        if (!controller_) {
            controller_ =
                world->createObject("ZadaRudozez2015")->addComponent<game::ZadaRudozez2015>();
            frame();
        }
        return *controller_;
    }

    // A registered facade holding `document` (none when empty).
    TestFacade& facade(std::string_view document = "") {
        if (!facade_) facade_ = world->createObject("gameConfigs")->addComponent<TestFacade>();
        if (!document.empty()) facade_->xmlparseNSetData(document);
        return *facade_;
    }

    game::ZadaRudozez2015::Statics& statics() { return game::ZadaRudozez2015::statics(*world); }
    engine::SettingsStore& store() { return world->settings(); }

    engine::webtest::LoopbackServer server;
    HostRecorder host;
    std::unique_ptr<support::TestWorld> world;
    std::unique_ptr<engine::MemoryLogSink> logged;

private:
    engine::Handle<game::ZadaRudozez2015> controller_;
    engine::Handle<TestFacade> facade_;
};

class ServicesTest : public ::testing::Test, public ServicesGame {};

using support::png;

}  // namespace services_test
