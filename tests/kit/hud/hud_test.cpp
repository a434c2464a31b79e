#include "engine/ui/text.hpp"
#include "kit/hud/hud_control.hpp"
#include "kit/hud/map_view.hpp"
#include "kit/hud/objective.hpp"
#include "kit/hud/speedometer.hpp"
#include "kit/kit_fixture.hpp"

namespace kit_test {
namespace {

using kit::ControlMode;
using kit::HudControl;
using kit::HudState;

class HudTest : public KitTest {
protected:
    HudControl* control(const std::string& name, bool onFoot, bool driving, bool touch,
                        bool keyboard, engine::GameObject* parent = nullptr) {
        // As content makes it: the fields set before it wakes.
        engine::GameObject* o = world.createObject(name, parent);
        o->setActive(false);
        auto* c = o->addComponent<HudControl>();
        c->onFoot = onFoot;
        c->driving = driving;
        c->touch = touch;
        c->keyboard = keyboard;
        o->setActive(true);
        return c;
    }
    static bool shown(const HudControl* c) { return c->gameObject().activeSelf(); }
};

// Each piece shows exactly in the states it is for, from the moment it wakes,
// and follows when the state changes; a parent hidden for its own reasons
// stays hidden.
TEST_F(HudTest, EachPieceShowsInTheStatesItIsFor) {
    ground();
    controls(ControlMode::touch);
    auto* pad = control("pad", true, false, true, false);
    auto* pedals = control("pedals", false, true, true, false);
    auto* walkKeys = control("walking keys", true, false, false, true);
    auto* dial = control("dial", false, true, true, true);
    engine::GameObject* map = world.createObject("map");
    auto* onMap = control("on the map", true, true, true, true, map);
    EXPECT_TRUE(shown(pad));
    EXPECT_FALSE(shown(pedals));
    EXPECT_FALSE(shown(walkKeys));
    EXPECT_FALSE(shown(dial));

    struct Case {
        HudState state;
        bool pad, pedals, walkKeys, dial;
    };
    for (Case c : {Case{{.driving = false, .touch = true}, true, false, false, false},
                   Case{{.driving = true, .touch = true}, false, true, false, true},
                   Case{{.driving = false, .touch = false}, false, false, true, false},
                   Case{{.driving = true, .touch = false}, false, false, false, true}}) {
        map->setActive(false);
        HudControl::showFor(world, c.state);
        EXPECT_EQ(shown(pad), c.pad);
        EXPECT_EQ(shown(pedals), c.pedals);
        EXPECT_EQ(shown(walkKeys), c.walkKeys);
        EXPECT_EQ(shown(dial), c.dial);
        EXPECT_FALSE(onMap->gameObject().activeInHierarchy());
        map->setActive(true);
    }

    auto* vehicle = car("Car", {10, 0, 0});
    driving().getIn(*player({8, 0, 0}), *vehicle);
    EXPECT_EQ(HudState::of(world), (HudState{.driving = true, .touch = true}));
    controls(ControlMode::simple);
    EXPECT_EQ(HudState::of(world), (HudState{.driving = true, .touch = false}));
}

// The objective is the active waypoint of the highest order; one reached by a
// vehicle sends the player to the vehicle until he drives it; the marker
// stands over it, and hides when there is nowhere to go.
TEST_F(HudTest, TheObjectiveFollowsTheChainOfWaypointsAndTheMarkerStandsOverIt) {
    ground();
    controls(ControlMode::touch);
    auto* bus = car("Bus", {-20, 0, 0});
    engine::GameObject* walker = player({0, 0, 0});
    auto waypoint = [&](const char* name, glm::vec3 at, int order, bool shown) {
        engine::GameObject* o = world.createObject(name);
        o->transform().setPosition(at);
        auto* w = o->addComponent<kit::Waypoint>();
        w->order = order;
        o->setActive(shown);
        return w;
    };
    auto* stop = waypoint("Stop", {0, 1, 40}, 1, true);
    auto* school = waypoint("School", {50, 1, 60}, 2, false);
    stop->vehicle = &bus->gameObject();
    school->vehicle = &bus->gameObject();

    engine::GameObject* marker = world.createObject("Marker");
    auto* sign = marker->addComponent<kit::ObjectiveMarker>();
    sign->sign = world.createObject("sign", marker);
    engine::GameObject* beam = world.createObject("beam", marker);
    world.tick(kFrame);

    auto now = [&] { return kit::Objective::now(world); };
    ASSERT_TRUE(now());
    EXPECT_TRUE(now()->isVehicle);
    EXPECT_NEAR(glm::distance(now()->position, position(&bus->gameObject())), 0.f, 1e-4f);
    EXPECT_NEAR(position(marker).x, -20.f, 1e-4f);
    EXPECT_GT(position(sign->sign.get()).y, 6.f);  // over the roof, higher than over a place

    slots().driving = true;  // in touch mode, what keeps him seated
    driving().getIn(*walker, *bus);
    world.tick(kFrame);
    EXPECT_FALSE(now()->isVehicle);
    EXPECT_EQ(now()->position, glm::vec3(0, 1, 40));
    school->gameObject().setActive(true);  // the stop reached: the school shows
    EXPECT_EQ(now()->position, glm::vec3(50, 1, 60));
    world.tick(kFrame);
    EXPECT_EQ(position(marker), glm::vec3(50, 0, 60));
    EXPECT_TRUE(beam->activeSelf());

    school->gameObject().setActive(false);
    stop->gameObject().setActive(false);
    world.tick(kFrame);
    EXPECT_FALSE(now());
    EXPECT_FALSE(beam->activeSelf());
}

// The map puts north up and holds what lies beyond it at its edge; the
// player's icon rides with his vehicle and turns his way; the vehicle's own
// icon goes while he drives it.
TEST_F(HudTest, TheMapShowsThePlayerHisVehicleAndTheObjective) {
    ground();
    controls(ControlMode::touch);
    auto* vehicle = car("Car", {30, 0, 0});
    engine::GameObject* walker = player({0, 0, -50});
    walker->transform().setRotation(kit::headingRotation(90));  // facing east
    engine::GameObject* goal = world.createObject("Goal");
    goal->transform().setPosition({500, 0, 0});
    goal->addComponent<kit::Waypoint>();

    engine::GameObject* map = world.createObject("Map");
    map->makeRect().sizeDelta = {200, 200};
    auto* view = map->addComponent<kit::MapView>();
    for (auto* icon : {&view->player, &view->vehicle, &view->objective}) {
        *icon = world.createObject("icon", map);
        (*icon)->makeRect();
    }
    world.tick(kFrame);
    EXPECT_EQ(view->player->rect()->anchoredPosition, glm::vec2(0, -50));
    EXPECT_NEAR(std::remainder(view->player->transform().localEulerAngles().z, 360.f), -90.f,
                0.01f);
    EXPECT_EQ(view->vehicle->rect()->anchoredPosition, glm::vec2(30, 0));
    EXPECT_EQ(view->objective->rect()->anchoredPosition, glm::vec2(100, 0));  // at the edge

    slots().driving = true;
    driving().getIn(*walker, *vehicle);
    world.tick(kFrame);
    EXPECT_EQ(view->player->rect()->anchoredPosition, glm::vec2(30, 0));
    EXPECT_FALSE(view->vehicle->activeSelf());
}

TEST_F(HudTest, TheSpeedDialShowsTheSpeedOfTheVehicleDrivenInKilometresAnHour) {
    ground();
    controls(ControlMode::touch);
    auto* text = world.createObject("dial")->addComponent<engine::Text>();
    text->gameObject().addComponent<kit::Speedometer>();
    world.tick(kFrame);
    EXPECT_EQ(text->text, "0");
    auto* vehicle = car("Car", {0, 0, 0});
    slots().driving = true;
    driving().getIn(*player({-6, 0, 0}), *vehicle);
    slots().accelFwd = 1;
    run(4.0);
    EXPECT_EQ(text->text, std::to_string(std::lround(vehicle->speed() * 3.6f)));
    EXPECT_EQ(text->text, "58");  // 16 m/s
}

}  // namespace
}  // namespace kit_test
