/*
 * Checks two button helpers by calling their pointer handlers directly, with no hit test involved.
 * GameButton turns a raw event into the calls its data lists for it, and a counting component on
 * the same object records them. ButtonAnime enlarges its object while held.
 */
#include "engine/core/field_codec.hpp"
#include "engine/ui/pointer.hpp"
#include "game/shell/button_anime.hpp"
#include "game/shell/game_button.hpp"
#include "shell_fixture.hpp"

namespace shell_test {
namespace {

class Counter : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Counter>& c) {
        // The data names the method as "Hit", and its text argument tells the events apart.
        c.call("Hit", [](Counter& self, std::string_view what) { self.hits.emplace_back(what); });
    }
    std::vector<std::string> hits;
};

TEST_F(ShellTest, GameButtonPassesRawPointerEventsOn) {
    // Must come before instantiateData, whose data names the Counter class.
    engine::registerComponents<Counter>();
    auto* object = world().instantiateData(
        {{"name", "stick"},
         {"components",
          {{{"type", "Counter"}},
           {{"type", "GameButton"},
            {"onPointerDown", {{{"target", ""}, {"method", "Hit"}, {"argument", "down"}}}},
            {"onPointerUp", {{{"target", ""}, {"method", "Hit"}, {"argument", "up"}}}},
            {"onPointerEnter", {{{"target", ""}, {"method", "Hit"}, {"argument", "enter"}}}}}}}});
    auto* button = object->getComponent<game::GameButton>();
    engine::PointerEvent event;
    button->onPointerEnter(event);
    button->onPointerDown(event);
    button->onPointerUp(event);
    // No calls are listed for exit, so it adds no hit.
    button->onPointerExit(event);
    EXPECT_EQ(object->getComponent<Counter>()->hits,
              (std::vector<std::string>{"enter", "down", "up"}));
}

TEST_F(ShellTest, ButtonAnimeGrowsWhileHeldOnRealTime) {
    auto* object = world().createObject("btn");
    object->transform().setLocalScale(glm::vec3(2.f));
    auto* anime = object->addComponent<game::ButtonAnime>();
    frames(1);
    world().time().setTimeScale(0.f);
    engine::PointerEvent event;
    anime->onPointerDown(event);
    wait(0.3);
    // 0.3 above the starting 2; the release goes back to that 2 and not to 1.
    EXPECT_NEAR(object->transform().localScale().x, 2.3f, 1e-4f);
    anime->onPointerUp(event);
    wait(0.3);
    EXPECT_NEAR(object->transform().localScale().x, 2.f, 1e-4f);
}

}  // namespace
}  // namespace shell_test
