/*
 * Checks when scenes from a build list are loaded and what survives a load. The fixture registers
 * two component classes and supplies three small scenes as JSON, whose fields steer the
 * components: one asks for the next scene, the other looks for an object as it wakes. Loads are
 * only requested during a frame and carried out by the world's tick, and the names of loaded
 * scenes are collected through a signal.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/resources/resources.hpp"
#include "support/test_world.hpp"

using namespace engine;
using nlohmann::json;

namespace {

class SceneLoader : public Component {
public:
    static void describe(ClassBuilder<SceneLoader>& c) {
        // Scene data sets the fields by these names, as in {"type": "SceneLoader", "next":
        // "Second"}.
        c.field("next", &SceneLoader::next).field("keep", &SceneLoader::keep);
    }
    void update() override {
        // Updates count only when there is a scene to go to. The first one returns with frames at
        // 1, and the second asks for the load.
        if (next.empty() || ++frames < 2) return;
        support::WorldView(world()).loadScene(next);
    }
    void awake() override {
        // Done on waking, so the object has left its scene before any load can take that scene
        // away.
        if (keep) tree().dontDestroyOnLoad(gameObject());
    }
    std::string next;
    bool keep = false;
    int frames = 0;
};

// Looks an object up by name when it wakes, as scripts that wire themselves do.
class Seeker : public Component {
public:
    static void describe(ClassBuilder<Seeker>& c) { c.field("target", &Seeker::target); }
    void awake() override { found = tree().find(target) != nullptr; }
    std::string target;
    bool found = false;
};

class SceneTest : public ::testing::Test {
protected:
    static std::shared_ptr<Resources> content() {
        registerComponents<SceneLoader, Seeker>();
        auto r = std::make_shared<Resources>();
        r->setBuildList({"First", "Second", "Third"});
        r->addScene("First", json::parse(R"({"objects": [
            {"name": "Keeper", "components": [{"type": "SceneLoader", "keep": true}]},
            {"name": "Loader", "components": [{"type": "SceneLoader", "next": "Second"}]}]})"));
        r->addScene("Second", json::parse(R"({"objects": [{"name": "Hello"}]})"));
        r->addScene("Third", json::parse(R"({"objects": [
            {"name": "Seeker", "components": [{"type": "Seeker", "target": "Later/inner"}]},
            {"name": "Later", "children": [{"name": "inner"}]}]})"));
        return r;
    }
    support::TestWorld world{WorldOptions{.resources = content()}};
    std::vector<std::string> loaded;
    void SetUp() override {
        // Connected before the first tick, which is the one that loads "First".
        world.sceneLoaded.connect([this](Scene& s) { loaded.push_back(s.name()); });
    }
};

TEST_F(SceneTest, TheFirstSceneLoadsOnTheFirstFrame) {
    EXPECT_EQ(world.findRoot("Loader"), nullptr);
    world.tick(1.0 / 60);
    EXPECT_EQ(loaded, (std::vector<std::string>{"First"}));
    EXPECT_EQ(world.activeScene().buildIndex(), 0);
}

TEST_F(SceneTest, ALoadRequestedInAHandlerHappensAtTheEndOfTheFrame) {
    world.tick(1.0 / 60);  // loads First; the Loader's first update
    // The load destroys the Loader, so a handle is kept to ask about it afterwards.
    Handle<SceneLoader> loader(world.findRoot("Loader")->getComponent<SceneLoader>());
    world.tick(1.0 / 60);  // Loader's second update asks for Second
    EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));
    EXPECT_FALSE(loader.alive());
    EXPECT_EQ(world.activeScene().name(), "Second");
    EXPECT_NE(world.findRoot("Hello"), nullptr);
    // Kept across the load.
    GameObject* keeper = world.findRoot("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->scene()->persistent());
}

TEST_F(SceneTest, LoadsByPositionAndRefusesUnknownScenes) {
    MemoryLogSink logged(world.log());
    world.tick(1.0 / 60);
    world.loadScene("Nowhere");
    // The build list has three entries, 0 to 2, so this position is refused with a log line just
    // like the unknown name.
    world.loadScene(7);
    EXPECT_EQ(logged.lines().size(), 2u);
    world.loadScene(1);
    // Without this the Loader's second update would ask for "Second" by itself and the check below
    // would prove nothing about loading by position.
    world.findRoot("Loader")->getComponent<SceneLoader>()->next.clear();
    world.tick(1.0 / 60);
    EXPECT_EQ(world.activeScene().name(), "Second");
}

TEST_F(SceneTest, EveryObjectOfALoadedSceneIsFindableWhenTheFirstHooksRun) {
    // Seeker comes before "Later" in the scene and looks for "Later/inner" as it wakes, so it
    // succeeds only if the whole scene is built before the first awake.
    world.loadScene("Third");
    world.tick(1.0 / 60);
    EXPECT_TRUE(world.findRoot("Seeker")->getComponent<Seeker>()->found);
}

TEST(SceneLoad, ABuildListEntryWithoutSceneDataIsReportedNotLoaded) {
    auto r = std::make_shared<Resources>();
    r->setBuildList({"Ghost"});
    support::TestWorld world(WorldOptions{.resources = r});
    MemoryLogSink logged(world.log());
    // Made before the failing load, to show that the load gives up without clearing what is there.
    world.createObject("Stays");
    world.tick(1.0 / 60);
    EXPECT_TRUE(logged.contains("Scene \"Ghost\" has no data"))
        << testing::PrintToString(logged.lines());
    EXPECT_NE(world.findRoot("Stays"), nullptr);
}

}  // namespace
