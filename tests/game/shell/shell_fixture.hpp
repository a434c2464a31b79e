#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_components.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/register_ui.hpp"
#include "game/bridge/client_ide_message.hpp"
#include "game/game_components.hpp"
#include "game/shell/base_panel.hpp"
#include "game/shell/ui_manager.hpp"
#include "support/game_world.hpp"
#include "support/test_world.hpp"

namespace shell_test {

using Json = nlohmann::json;

// A plain panel: counts its Init calls.
class TestPanel : public game::BasePanel {
public:
    static void describe(engine::ClassBuilder<TestPanel>& c) { c.base<game::BasePanel>(); }
    void Init() override { ++inits; }
    int inits = 0;
};

// A second panel class, for two panels on screen at once.
class OtherPanel : public TestPanel {
public:
    static void describe(engine::ClassBuilder<OtherPanel>& c) { c.base<TestPanel>(); }
};

using HostRecorder = support::RecordingHost;

// A panel template of class `type`: the root, its "content" first child, and
// whatever else the content holds.
// The content's children come as a vector: a braced list of one json value would copy
// that value with some compilers instead of making an array of it.
inline Json panelTemplate(const std::string& type, Json fields = Json::object(),
                          std::vector<Json> contentChildren = {}) {
    fields["type"] = type;
    return {{"name", type},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
            {"components", {fields}},
            {"children",
             {{{"name", "content"},
               {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
               {"children", std::move(contentChildren)}}}}};
}

// A world with the game's classes, a shared canvas, a host-bridge receiver, a
// recording host and every log line kept. Add templates before the first use
// of the world's content.
class ShellTest : public ::testing::Test {
protected:
    ShellTest() : resources_(std::make_shared<engine::Resources>()) {
        engine::registerUiComponents();
        engine::registerAudioComponents();
        game::registerComponents();
        engine::registerComponents<TestPanel, OtherPanel>();
        resources_->addTemplate("UI/Canvas",
                                {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}});
        resources_->addTemplate("UI/TestPanel", panelTemplate("TestPanel"));
    }

    support::WorldView world() {
        if (!world_) {
            world_ = std::make_unique<support::TestWorld>(
                engine::WorldOptions{.resources = resources_,
                                     .settings = std::move(settingsStore),
                                     .now = engine::LocalDateTime::parse(now)});
            world_->setHost(&host);
            log_ = std::make_unique<engine::MemoryLogSink>(world_->log());
            world_->createObject("ClientIdeMessage")->addComponent<game::ClientIdeMessage>();
        }
        return *world_;
    }
    game::UIManager& ui() { return game::UIManager::Instance(world()); }
    void frames(int n) { support::frames(world(), n); }
    void wait(double seconds) { support::wait(world(), seconds); }
    int logCount(std::string_view text) const { return support::countOf(log_->lines(), text); }
    bool sent(std::string_view message) const {
        for (const auto& m : host.sent)
            if (m == message) return true;
        return false;
    }
    // Answers every channel request so far with this record.
    void answerChannels(const std::string& json) {
        auto pending = std::count_if(host.sent.begin(), host.sent.end(),
                                     [](const std::string& m) { return m == "onChannelInfo()"; });
        for (long i = answered_; i < pending; ++i)
            world().hostCalls().post({"ClientIdeMessage", "callChannel", json});
        answered_ = pending;
        frames(1);
    }

    std::shared_ptr<engine::Resources> resources_;
    std::string now = "2026-03-01 12:00:00";
    std::unique_ptr<engine::SettingsStore> settingsStore;  // null: one in memory
    HostRecorder host;

private:
    std::unique_ptr<support::TestWorld> world_;
    std::unique_ptr<engine::MemoryLogSink> log_;
    long answered_ = 0;
};

}  // namespace shell_test
