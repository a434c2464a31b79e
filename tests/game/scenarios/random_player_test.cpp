#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/session.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/finger.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer.hpp"
#include "game/missions/fader.hpp"
#include "game/shell/base_panel.hpp"
#include "game/shell/level_table.hpp"
#include "game/shell/ui_manager.hpp"
#include "kit/controls/axis_button.hpp"
#include "support/temp_folder.hpp"
#include "support/test_world.hpp"

// A seeded random player: it taps whatever a finger can reach, holds the pads
// and pedals, walks into the mission's zones, answers videos at random and
// moves the device's clock, and after every frame the game must hold its
// rules. A failing seed is printed; CITYMISSIONS_PLAYER_SEED=N replays it.

namespace scenario {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kSeeds = 24;
constexpr double kSecondsPerSeed = 150;
constexpr int kBrawnCap = 10;  // of play on virtual time; an hour over all seeds

// The phone's host app: every rewarded video waits for the player's answer.
class PlayerHost : public engine::HostInterface {
public:
    void call(std::string_view method, std::string_view) override {
        if (method == "TestADShowVideo") ++videosOwed;
    }
    int videosOwed = 0;
};

struct Target {
    engine::Handle<engine::GameObject> object;
    glm::vec2 at;
    bool held;  // a pad or pedal, pressed for a while, rather than a button
};

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : seed_(seed), random_(seed) {
        app::SessionOptions options;
        options.contentDir = GAME_CONTENT;
        options.dataDir = data_.path();
        options.seed = seed;
        options.now = engine::LocalDateTime::parse("2026-03-01 12:00:00");
        options.language = "en";
        options.host = &host_;
        std::vector<std::string> errors;
        session_ = app::GameSession::open(std::move(options), errors);
        if (!session_) return;
        tapper_ = std::make_unique<engine::Finger>(world());
        holder_ = std::make_unique<engine::Finger>(world());
        world().sceneLeaving.connect([this](engine::Scene&) { ++generation_; });
        world().sceneLoaded.connect([this](engine::Scene& s) { arrived(s.name()); });
        world().observed.connect([this](const nlohmann::json& e) {
            if (e.value("type", "") == "panel" && e.value("event", "") == "shown")
                shownIn_[e["name"].get<std::string>()] = generation_;
        });
    }

    bool open() const { return session_ != nullptr; }

    // Plays `seconds` of virtual time; the first broken rule ends it.
    void play(double seconds) {
        for (long frame = 0; frame < std::lround(seconds / kFrame) && broken_.empty(); ++frame) {
            if (frame >= nextAction_) act(frame);
            if (holding_ && frame >= releaseAt_) holding_ = lift(*holder_);
            if (tapping_) tapping_ = lift(*tapper_);
            answerVideos();
            world().tick(kFrame);
            check(frame);
        }
    }

    const std::string& broken() const { return broken_; }
    std::string story() const {
        std::ostringstream out;
        out << "seed " << seed_ << " (replay: CITYMISSIONS_PLAYER_SEED=" << seed_ << ")\n";
        for (const auto& line : actions_) out << "  " << line << "\n";
        return out.str();
    }

private:
    support::WorldView world() { return session_->world(); }
    game::UIManager& ui() { return game::UIManager::Instance(world()); }
    double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    void note(long frame, std::string what) {
        actions_.push_back(std::to_string(frame) + ": " + what);
        if (actions_.size() > 40) actions_.pop_front();
    }

    void act(long frame) {
        nextAction_ = frame + 1 + upTo(30);
        double roll = chance();
        if (roll < 0.05) return moveClock(frame);
        if (roll < 0.15) return walkIntoAZone(frame);
        auto targets = reachable();
        if (targets.empty()) return;
        const Target& t = targets[std::size_t(upTo(int(targets.size())))];
        note(frame, std::string(t.held ? "hold " : "tap ") + t.object->name());
        if (t.held) {
            if (holding_) return;
            holder_->press(t.at);
            holding_ = true;
            releaseAt_ = frame + 6 + upTo(120);
        } else {
            tapper_->press(t.at);
            tapping_ = true;
        }
    }
    // The finger comes up where it went down (a click, if that is still there).
    bool lift(engine::Finger& finger) {
        engine::GameObject* down = finger.pressed();
        auto rect = down ? engine::screenRect(*down) : std::nullopt;
        if (rect)
            finger.release(rect->center());
        else
            finger.cancel();
        return false;
    }

    // What a finger can reach: buttons, pads and pedals on top where they are drawn.
    std::vector<Target> reachable() {
        std::vector<Target> found;
        world().forEachObject(
            [&](engine::GameObject& o) {
                bool button = false, held = false;
                for (auto* b : o.getComponents<engine::Button>())
                    button |= b->isActiveAndEnabled() && b->isInteractable();
                held = o.getComponent<engine::EventTrigger>() || o.getComponent<kit::AxisButton>();
                if (!button && !held) return;
                auto rect = engine::screenRect(o);
                if (!rect) return;
                glm::vec2 at = rect->center();
                engine::GameObject* hit = engine::hitTest(world(), at);
                auto phase = button ? engine::PointerPhase::Click : engine::PointerPhase::Down;
                if (!hit || engine::pointerReceiver(*hit, phase) != &o) return;
                found.push_back({engine::Handle<engine::GameObject>(&o), at, !button});
            },
            false);
        return found;
    }

    void moveClock(long frame) {
        double by = std::uniform_real_distribution<double>(-4000, 4000)(random_);
        note(frame, "clock " + std::to_string(by));
        world().clock().advance(by);
    }

    // Into a trigger zone of the mission: a box, a destination, a guard, a meeting.
    void walkIntoAZone(long frame) {
        engine::GameObject* player = world().findWithTag("Player");
        if (!player) return;
        std::vector<engine::GameObject*> zones;
        world().forEachObject(
            [&](engine::GameObject& o) {
                for (auto* c : o.getComponents<engine::Collider>())
                    if (c->isTrigger() && o.tag() != "Untagged" && o.tag() != "HandleTrigger")
                        zones.push_back(&o);
            },
            false);
        if (zones.empty()) return;
        engine::GameObject* zone = zones[std::size_t(upTo(int(zones.size())))];
        note(frame, "walk into " + zone->name());
        player->transform().setPosition(zone->transform().position());
    }

    void answerVideos() {
        if (host_.videosOwed == 0 || chance() > 0.02) return;
        --host_.videosOwed;
        bool watched = chance() < 0.6;
        world().hostCalls().post(
            {"ClientIdeMessage", watched ? "callMsg" : "callFail", watched ? "ok" : ""});
        actions_.push_back(std::string("video ") + (watched ? "watched" : "skipped"));
    }

    void arrived(const std::string& scene) {
        actions_.push_back("scene " + scene);
        arrivedIn_ = generation_;
        arrivedAt_ = scene;
        if (spending_) paidFor(scene);
    }
    void paidFor(const std::string& scene) {
        if (scene == "Menu") fail("brawn paid, and the menu came instead of a mission");
        spending_ = false;
    }

    // ---- the rules ---------------------------------------------------------

    void fail(const std::string& what) {
        if (broken_.empty()) broken_ = what;
    }

    void check(long frame) {
        support::WorldView w = world();
        engine::SettingsStore& store = w.settings();
        for (const char* key : {"Brawns", "totalscore_Gun", "ForestLevels", "LevelUnlock",
                                "Levelclick", "FirstForestValue"})
            if (store.getInt(key, 0) < 0) fail(std::string(key) + " is negative");

        // A mission starts (or restarts) by leaving the scene in the handler
        // that pays: a scene left since the last frame, and not one left before.
        bool leaving = w.activeScene().leaving();
        int brawn = store.getInt("Brawns", 0);
        // Regrowth in the menu sets brawn above the cap (a reward's) back to it.
        bool regrowth =
            brawn_ > kBrawnCap && brawn == kBrawnCap && w.activeScene().name() == "Menu";
        if (brawn < brawn_ && !regrowth) {
            if (brawn_ - brawn != 1) fail("brawn fell by " + std::to_string(brawn_ - brawn));
            if (leavingBefore_ || generation_ == generationBefore_)
                fail("brawn fell without a mission starting");
            // The next scene is what was paid for; a restart may have loaded it already.
            if (arrivedIn_ == generation_)
                paidFor(arrivedAt_);
            else
                spending_ = true;
        }
        if (brawn != brawn_) note(frame, "brawn " + std::to_string(brawn));
        brawn_ = brawn;
        leavingBefore_ = leaving;
        generationBefore_ = generation_;

        int results = 0;
        for (const char* key : {"WinPanel", "LostPanel"})
            if (game::BasePanel* p = ui().GetPanel(key); p && !p->hiding()) ++results;
        if (results > 1) fail("a win and a loss are both up");

        bool mission = false;
        for (int level = 1; level <= 10; ++level)
            mission |= game::missionSceneName(level) == w.activeScene().name();
        if (mission && !leaving) {
            game::BasePanel* hud = ui().GetPanel("GamePanel");
            if (!hud || hud->hiding() || !hud->gameObject().activeInHierarchy())
                fail("the mission has no in-game panel");
        }

        for (const auto& [key, shownIn] : shownIn_) {
            game::BasePanel* p = ui().GetPanel(key);
            if (p && !p->hiding() && !p->keptAcrossScenes() && shownIn != generation_)
                fail(key + " is still up from a scene before");
        }

        if (game::fader* screen = game::fader::instance(w); screen && screen->Fader)
            if (screen->Fader->color.a > 0 && w.activeScene().name() != "Level5Gangster9")
                fail("the screen is faded outside the meeting");

        if (!broken_.empty()) note(frame, "broken: " + broken_);
    }

    std::uint64_t seed_;
    std::mt19937_64 random_;
    support::TempFolder data_;
    PlayerHost host_;
    std::unique_ptr<app::GameSession> session_;
    std::unique_ptr<engine::Finger> tapper_, holder_;  // one taps, one holds a pad down
    bool tapping_ = false, holding_ = false;
    long releaseAt_ = 0, nextAction_ = 0;

    int brawn_ = 0;
    bool leavingBefore_ = false, spending_ = false;
    int generation_ = 0;  // scenes left so far
    int generationBefore_ = 0;
    int arrivedIn_ = -1;  // the generation of the last scene load, and its scene
    std::string arrivedAt_;
    std::map<std::string, int> shownIn_;  // the generation each panel was last shown in
    std::deque<std::string> actions_;     // the latest, for the story of a failure
    std::string broken_;
};

std::vector<std::uint64_t> seeds() {
    if (const char* one = std::getenv("CITYMISSIONS_PLAYER_SEED"); one && *one)
        return {std::strtoull(one, nullptr, 10)};
    std::vector<std::uint64_t> all;
    for (std::uint64_t s = 1; s <= kSeeds; ++s) all.push_back(s);
    return all;
}

TEST(RandomPlayerTest, TheGameHoldsItsRulesWhateverIsTapped) {
    for (std::uint64_t seed : seeds()) {
        RandomPlayer player(seed);
        ASSERT_TRUE(player.open());
        player.play(kSecondsPerSeed);
        ASSERT_TRUE(player.broken().empty()) << player.broken() << "\n" << player.story();
    }
}

}  // namespace
}  // namespace scenario
