#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/content/engine_components.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/pointer.hpp"
#include "game/bridge/client_ide_message.hpp"
#include "game/game_components.hpp"
#include "game/missions/game_control.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/timer.hpp"
#include "game/panels/game_panel.hpp"
#include "game/panels/pause_panel.hpp"
#include "game/panels/result_panels.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/brawn_panel.hpp"
#include "game/shell/level_table.hpp"
#include "game/shell/ui_manager.hpp"
#include "support/game_world.hpp"
#include "support/test_world.hpp"

namespace panels_test {

// What the game did, in order: "name(param)" for a host message,
// "scene NAME" for a scene load, "panel NAME EVENT" for a panel event.
class Timeline : public engine::HostInterface {
public:
    void call(std::string_view method, std::string_view argument) override {
        entries.push_back(std::string(method) + "(" + std::string(argument) + ")");
    }
    std::vector<std::string> entries;
};

// A returning player in a mission of the repository's content: the host
// bridge's receiver and the music object stand in for the boot scene, and the
// mission scene is loaded straight away.
class PanelsTest : public ::testing::Test {
public:
    PanelsTest() {
        engine::registerEngineComponents();
        game::registerComponents();
        std::vector<std::string> errors;
        auto resources = engine::Resources::loadFolder(GAME_CONTENT, errors);
        EXPECT_THAT(errors, ::testing::IsEmpty());
        world_ = std::make_unique<support::TestWorld>(engine::WorldOptions{
            .resources = resources, .now = engine::LocalDateTime::parse(kNow)});
        world_->setHost(&timeline);
        world_->sceneLoaded.connect(
            [this](engine::Scene& s) { timeline.entries.push_back("scene " + s.name()); });
        world_->observed.connect([this](const nlohmann::json& e) {
            if (e["type"] == "panel")
                timeline.entries.push_back("panel " + e["name"].get<std::string>() + " " +
                                           e["event"].get<std::string>());
        });
        world_->createObject("ClientIdeMessage")->addComponent<game::ClientIdeMessage>();
        engine::GameObject* music = world_->createObject("BKMusic");
        music->addComponent<engine::AudioSource>();
        music->addComponent<game::BKMusic>();
    }

    support::WorldView world() { return *world_; }
    game::UIManager& ui() { return game::UIManager::Instance(world()); }
    game::BrawnManager& wallet() { return game::BrawnManager::Instance(world()); }
    bool& missionFailed() { return game::Timer::levelfailedz(world()); }
    // For tests that raise the failure flag as a marker, which the scene's
    // controller would otherwise consume on its next frame.
    void holdController() {
        if (auto* control = world().findObjectOfType<game::GameControl>())
            control->setEnabled(false);
    }
    int stored(const char* key) { return world().settings().getInt(key, 0); }
    float timeScale() { return world().time().timeScale(); }
    double gameTime() { return world().time().time(); }

    // Plays `level` with this much brawn and this many levels unlocked, up to
    // the first frame of the in-game panel.
    void play(int level, int brawn, int levels) {
        auto& settings = world().settings();
        settings.setInt("FirstForestValue", 1);
        settings.setString("BrawnsTime", kNow);
        settings.setInt("Brawns", brawn);
        settings.setInt(game::BrawnManager::levelSaveName, levels);
        settings.setInt(game::kLevelClick, level);
        world().loadScene(*game::missionSceneName(level));
        frames(2);
        ASSERT_NE(ui().GetPanel<game::GamePanel>(), nullptr);
    }

    void frames(int n) { support::frames(world(), n); }
    void wait(double seconds) { support::wait(world(), seconds); }

    void press(const engine::Handle<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_EQ(engine::tap(button->gameObject()), engine::TapResult::Done);
    }
    game::PausePanel* pause() {
        press(ui().GetPanel<game::GamePanel>()->pauseBtn);
        frames(1);
        return ui().GetPanel<game::PausePanel>();
    }
    // As the mission code ends a mission, up to the panel's first frame.
    template <class Result>
    Result* end() {
        Result* panel = ui().ShowPanel<Result>();
        frames(1);
        return panel;
    }

    int count(std::string_view entry) const {
        return static_cast<int>(
            std::count(timeline.entries.begin(), timeline.entries.end(), entry));
    }
    // Whether `wanted` happened in this order from entry `from` on, others between.
    ::testing::AssertionResult happened(std::vector<std::string> wanted,
                                        std::size_t from = 0) const {
        auto next = wanted.begin();
        for (std::size_t i = from; i < timeline.entries.size() && next != wanted.end(); ++i)
            if (timeline.entries[i] == *next) ++next;
        if (next == wanted.end()) return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << "missing \"" << *next << "\" in:";
        for (std::size_t i = from; i < timeline.entries.size(); ++i)
            failure << "\n  " << timeline.entries[i];
        return failure;
    }
    std::size_t mark() const { return timeline.entries.size(); }

    // The one-shot sounds still playing, by clip.
    int playing(std::string_view clip) {
        int n = 0;
        for (engine::GameObject* sound : world().findAllWithTag("TempSounds")) {
            auto* source = sound->getComponent<engine::AudioSource>();
            n += source && source->clip && source->clip->path == clip;
        }
        return n;
    }

    static constexpr const char* kNow = "2026-03-01 12:00:00";
    Timeline timeline;

private:
    std::unique_ptr<support::TestWorld> world_;
};

}  // namespace panels_test
