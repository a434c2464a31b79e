/*
 * Supplies what the headless tests share: components that report what happens to them, and a test
 * base that writes a scene and runs the driver on it. useScene writes the content folder, run()
 * passes that folder and the data folder to the driver, and the components' log lines come back in
 * the RunResult. The scene must therefore be written before run(). Runs within one test share both
 * folders, so saved data can carry over from one to the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/headless.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/random/random.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/pointer.hpp"
#include "support/driver_run.hpp"
#include "support/temp_folder.hpp"
#include "support/test_world.hpp"

namespace fixture {

using Json = nlohmann::json;

// Logs what the host-bridge receiver is called with: "<method>: <argument>".
class Receiver : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Receiver>& c) {
        // One handler serves all four callbacks, and each lambda keeps its own copy of the name to
        // log.
        for (const char* name : {"callMsg", "callFail", "callChannel", "callAcceptOperate"})
            c.call(name, [name = std::string(name)](Receiver& r, std::string_view arg) {
                r.log().info(name + ": " + std::string(arg));
            });
    }
};

// Reaches into the World on request, for scripts to look at.
class Probe : public engine::Component {
public:
    // The field names are what a scene's JSON may set, and the call names are what the "call"
    // command can reach, as in "call Probe Say hello". Handlers that take only the Probe need no
    // argument.
    static void describe(engine::ClassBuilder<Probe>& c) {
        c.field("param", &Probe::param)
            .field("sendOnStart", &Probe::sendOnStart)
            .call("Send",
                  [](Probe& p, std::string_view name) {
                      // The argument is the message's name; what is sent with it comes from the
                      // param field.
                      support::WorldView(p.world()).host().call(name, p.param);
                  })
            .call("Ping", [](Probe& p) { p.log().info("ping"); })
            .call("Say", [](Probe& p, std::string_view text) { p.log().info(text); })
            .call("Scale",
                  [](Probe& p, std::string_view s) {
                      // stof needs a std::string and throws on text that does not start with a
                      // number.
                      p.tree().time().setTimeScale(std::stof(std::string(s)));
                  })
            .call("Report", [](Probe& p) { p.log().info(p.report()); })
            .call("Now",
                  [](Probe& p) {
                      p.log().info(support::WorldView(p.world()).clock().now().format());
                  })
            .call("Lang",
                  [](Probe& p) { p.log().info(support::WorldView(p.world()).systemLanguage()); })
            .call("Rand",
                  [](Probe& p) {
                      p.log().info(std::to_string(support::WorldView(p.world()).random().next()));
                  })
            .call("Keys", [](Probe& p) { p.log().info(p.keys()); })
            .call("Observe", [](Probe& p) {
                support::WorldView(p.world()).observe(
                    {{"type", "panel"}, {"name", "MainPanel"}, {"event", "shown"}});
            });
    }
    std::string param = "p";
    std::string sendOnStart;  // a host message sent from the first frame
    // Counts update() calls, so it equals the frames this component has lived through.
    int frames = 0;

    void start() override {
        if (!sendOnStart.empty()) support::WorldView(world()).host().call(sendOnStart, param);
    }
    void update() override { ++frames; }
    std::string report() const;
    std::string keys() const;
};

inline std::string Probe::report() const {
    auto& time = tree().time();
    std::ostringstream text;
    // 17 significant digits let a double be read back exactly, which the tests need when they
    // parse this line and compare times to within 1e-9.
    text.precision(17);
    text << "frames=" << frames << " game=" << time.time() << " real=" << time.realtime();
    return text.str();
}

inline std::string Probe::keys() const {
    auto& input = tree().service<engine::Input>();
    std::ostringstream text;
    // Booleans print as 1 or 0, so a held key reads "W=1".
    text << "W=" << input.getKey("W") << " down=" << input.getKeyDown("W")
         << " V=" << input.getAxis("Vertical") << " H=" << input.getAxis("Horizontal");
    return text.str();
}

// Logs the pointer events that reach its object.
class PointerLog : public engine::Component {
public:
    void onPointerDown(const engine::PointerEvent&) override { log().info("pointer down"); }
    void onPointerUp(const engine::PointerEvent&) override { log().info("pointer up"); }
    void onPointerEnter(const engine::PointerEvent&) override { log().info("pointer enter"); }
    void onPointerExit(const engine::PointerEvent&) override { log().info("pointer exit"); }
    void onPointerClick(const engine::PointerEvent&) override { log().info("pointer click"); }
};

// Logs the objects that enter its trigger zone.
class TriggerLog : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override {
        // Names the object that came in, not the zone that owns this component.
        log().info("entered by " + other.gameObject().name());
    }
};

// Keeps its object across scene loads.
class Keeper : public engine::Component {
public:
    // From here on the object belongs to the "DontDestroyOnLoad" scene, the name a dump gives for
    // it.
    void awake() override { tree().dontDestroyOnLoad(gameObject()); }
};

class BaseProbe : public engine::Component {};

class DerivedProbe : public BaseProbe {
public:
    // Declaring the base lets a search for BaseProbe also find objects that carry only a
    // DerivedProbe.
    static void describe(engine::ClassBuilder<DerivedProbe>& c) { c.base<BaseProbe>(); }
};

// Makes its object findable under a panel-like name, as the panel manager does.
class AliasMaker : public engine::Component {
public:
    static void describe(engine::ClassBuilder<AliasMaker>& c) {
        c.field("alias", &AliasMaker::alias);
    }
    std::string alias;
    // Reads the alias in awake, so the scene has to supply the field; a later change would not
    // move the alias.
    void awake() override { tree().setAlias(alias, &gameObject()); }
};

using RunResult = support::DriverRun;

// A content folder and a data folder of one's own, and runs of the driver on them.
class HeadlessTest : public ::testing::Test {
protected:
    // Scenes refer to components by class name, so the classes are registered before a scene is
    // loaded. The empty scene lets a test call run() without setting one up.
    HeadlessTest() {
        engine::registerComponents<Receiver, Probe, BaseProbe, DerivedProbe, AliasMaker, PointerLog,
                                   TriggerLog, Keeper>();
        useScene(Json::array());
    }

    std::filesystem::path contentDir() const { return dir_.path() / "content"; }
    std::filesystem::path dataDir() const { return dir_.path() / "data"; }

    // One scene, "Main", with these root objects.
    void useScene(const Json& objects) {
        // Overwrites the files of an earlier call, so the last scene written is the one a run
        // loads.
        support::writeFile(contentDir() / "build.json", R"({"scenes": ["Main"]})");
        support::writeFile(contentDir() / "scenes" / "Main.json",
                           Json{{"objects", objects}}.dump());
    }

    // The extra options go after the standard ones. The seed is fixed so that random results
    // repeat from run to run.
    RunResult run(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--content",        contentDir().string(),
                                         "--data-dir", dataDir().string(), "--seed",
                                         "1"};
        args.insert(args.end(), extra.begin(), extra.end());
        return support::runDriver(args, script);
    }

private:
    // GoogleTest builds a new fixture object for each test, so no two tests share a folder.
    support::TempFolder dir_;
};

}  // namespace fixture
