/*
 * Covers GameControl, the object that a mission's buttons call: driving input, vehicle entry,
 * camera, pause map, panels, level unlocking and leaving the mission. Most tests create it with
 * controller(), call its methods directly or by name, and read the effect in the control slots,
 * the settings, the log or the recorded scenes and panels. Slots, settings and time scale belong
 * to the world and not to the controller, so values set before it is created can still affect it.
 * Scene loads and destroyed objects are checked after a further frame.
 */
#include "game/missions/game_control.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/class_info.hpp"
#include "game/missions/text_args.hpp"
#include "game/missions/timer.hpp"
#include "game/shell/level_table.hpp"
#include "kit/camera/vehicle_camera.hpp"
#include "kit/traffic/traffic_controller.hpp"
#include "mission_fixture.hpp"

namespace missions_test {
namespace {

using ControlTest = MissionTest;

// Calls a method the way a wired button does, by name and with its argument as text. The ASSERT
// leaves only this helper when the name is unknown; the calling test goes on with its next line.
void callNamed(engine::Component& c, std::string_view method, std::string_view text = "") {
    const engine::MethodInfo* m = c.classInfo().method(method);
    ASSERT_NE(m, nullptr) << method;
    m->call(c, text);
}

TEST_F(ControlTest, TheNewestControllerIsTheManagerAndStopsAskingToDrive) {
    kit::ControlSlots& slots = game::GameControl::slots(world());
    // Both slots are set before the controller exists, to show that its creation resets driving
    // and leaves the acceleration alone.
    slots.driving = true;
    slots.accelFwd = 0.5f;
    game::GameControl* first = controller();
    EXPECT_EQ(game::GameControl::manager(world()), first);
    EXPECT_FALSE(slots.driving);
    EXPECT_EQ(slots.accelFwd, 0.5f);  // the other slots keep their last values

    // The frame lets the destruction go through. After it the manager is null until another
    // controller is created.
    world().destroy(&first->gameObject());
    frames(1);
    EXPECT_EQ(game::GameControl::manager(world()), nullptr);
    game::GameControl* second = controller();
    EXPECT_EQ(game::GameControl::manager(world()), second);
}

TEST_F(ControlTest, ButtonWiringWritesTheInputSlotsFromText) {
    game::GameControl* control = controller();
    kit::ControlSlots& slots = game::GameControl::slots(world());
    callNamed(*control, "VehicleAccelForward", "1");
    callNamed(*control, "VehicleAccelBack", "-1");
    callNamed(*control, "VehicleSteer", "-0.5");
    callNamed(*control, "VehicleHandBrake", "true");
    callNamed(*control, "VehicleShift", "1");
    callNamed(*control, "Jumping");
    EXPECT_EQ(slots.accelFwd, 1.f);
    EXPECT_EQ(slots.accelBack, -1.f);
    EXPECT_EQ(slots.steerAmount, -0.5f);
    EXPECT_TRUE(slots.brake);
    EXPECT_TRUE(slots.shift);
    EXPECT_TRUE(slots.jump);
    // The shift button was also given "1" but logs nothing, so the count belongs to the forward
    // pedal alone. The amount is logged without decimals.
    EXPECT_EQ(logCount("1"), 1);  // the forward pedal writes its amount to the log

    callNamed(*control, "VehicleAccelForward", "0");
    // Truth values are read without regard to case, and the shift button below shows that 0 and 1
    // count as well.
    callNamed(*control, "VehicleHandBrake", "False");
    callNamed(*control, "VehicleShift", "0");
    EXPECT_EQ(slots.accelFwd, 0.f);
    EXPECT_EQ(logCount("0"), 1);
    EXPECT_FALSE(slots.brake);
    EXPECT_FALSE(slots.shift);

    // Wiring with a text that is no value changes nothing and says so.
    callNamed(*control, "VehicleSteer", "left");
    callNamed(*control, "VehicleHandBrake", "yes");
    EXPECT_EQ(slots.steerAmount, -0.5f);
    EXPECT_FALSE(slots.brake);
    EXPECT_EQ(logCount("GameControl: \"left\" is not a number"), 1);
    EXPECT_EQ(logCount("GameControl: \"yes\" is neither true nor false"), 1);
}

TEST(TextArguments, ReadNumbersAndTruthValuesAsButtonsSpellThem) {
    EXPECT_EQ(game::parseFloat("-0.5"), -0.5f);
    // Spaces around the number and a leading plus are accepted.
    EXPECT_EQ(game::parseFloat(" +1 "), 1.f);
    EXPECT_EQ(game::parseFloat("2.5e1"), 25.f);
    // The whole text has to be one finite number: "1x" is refused for its tail, and nan and inf
    // are refused although common library parsers accept them.
    for (const char* bad : {"", "1x", "nan", "inf", "--1"})
        EXPECT_EQ(game::parseFloat(bad), std::nullopt) << bad;
    EXPECT_EQ(game::parseBool("TRUE"), true);
    EXPECT_EQ(game::parseBool("0"), false);
    for (const char* bad : {"", "2", "on"}) EXPECT_EQ(game::parseBool(bad), std::nullopt) << bad;
}

TEST_F(ControlTest, GetInAndGetOutShareOneCoolDownOfScaledTime) {
    game::GameControl* control = controller();
    kit::ControlSlots& slots = game::GameControl::slots(world());
    control->GetInVehicle();
    EXPECT_TRUE(slots.driving);
    // Two of the three seconds pass, which leaves one. The two calls that follow are refused and
    // must not change what is left.
    wait(2);
    control->GetInVehicle();  // within 3 s: not taken, so the cool-down is not renewed
    control->GetOutVehicle();
    EXPECT_TRUE(slots.driving);

    // At time scale 0 the 5 seconds of waiting count for nothing, so about one second of the
    // cool-down remains.
    world().time().setTimeScale(0);
    wait(5);
    control->GetOutVehicle();
    EXPECT_TRUE(slots.driving) << "the cool-down halts while the game is paused";
    EXPECT_GT(control->drivingTimer, 0.9f);

    world().time().setTimeScale(1);
    // Slightly more than the remaining second. Had the refused call renewed the cool-down, almost
    // 2 seconds would still be left, and the timer would not stand at exactly 0.
    wait(1.1);
    EXPECT_EQ(control->drivingTimer, 0.f);
    control->GetOutVehicle();
    EXPECT_FALSE(slots.driving);
    // Getting out has started the cool-down anew, so getting in again straight away is refused.
    control->GetInVehicle();
    EXPECT_FALSE(slots.driving);
}

TEST_F(ControlTest, TheCameraButtonCyclesTheChaseViewAndTheExtraViews) {
    game::GameControl* control = controller();
    control->CameraSwitch();  // no camera before the first frame: nothing to switch

    engine::GameObject* cameraObject = object("Main Camera");
    auto* camera = cameraObject->addComponent<kit::VehicleCamera>();
    camera->views = {{0, 1, 1}, {0, 6, -4}};
    // The controller is not handed the camera directly. It has picked it up from the traffic
    // controller by the end of the first frame.
    object("TrafficController")->addComponent<kit::TrafficController>()->vehicleCamera = camera;
    frames(1);
    ASSERT_EQ(control->vehicleCamera, camera);

    std::vector<int> indices;
    // Index 0 is the chase view and the two extra views are 1 and 2, so four presses give 1, 2, 0,
    // 1.
    for (int i = 0; i < 4; ++i) {
        control->CameraSwitch();
        indices.push_back(camera->index);
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(ControlTest, LeavingAfterTheNewestMissionUnlocksTheNextOne) {
    // This fixture's build list has no classic level selection: the engine
    // says so and the mission stays.
    const std::string missing = "Scene \"LevelSelection\" is not in the build list";
    // One way of leaving a mission: the handler called, the level played, the unlock count before
    // and after, the exact log lines, the scene loaded and whether the click sounds.
    struct Case {
        const char* handler;
        int levelClick, unlocked, unlockedAfter;
        std::vector<std::string> lines;
        const char* scene;  // loaded, or null when none is
        bool clicks;
    };
    // The count grows by one only when the level played equals the count: 3 of 3 gives 4, while 2
    // of 3 stays 3 and 0 of 4 stays 4. The "done" line appears only when something was unlocked
    // and names the new count.
    for (const Case& c : {
             Case{"NextBt", 3, 3, 4, {"done 4", "NextLevel", missing}, nullptr, true},
             Case{"NextBt", 2, 3, 3, {"NextLevel", missing}, nullptr, true},
             Case{
                 "BeerBoxNext", 1, 1, 2, {"1st Level NextLevel", "done 2", missing}, nullptr, true},
             Case{"Menu", 5, 5, 6, {"done 6", "Menu"}, "Menu", false},
             Case{"Menu", 0, 4, 4, {"Menu"}, "Menu", false},
         }) {
        SCOPED_TRACE(std::string(c.handler) + " " + std::to_string(c.levelClick));
        world().settings().setInt(game::kLevelClick, c.levelClick);
        world().settings().setInt("LevelUnlock", c.unlocked);
        game::GameControl* control = controller();
        clock->timeLeft = 60;  // no failure on the way
        // Time is halted first, so that the check for scale 1 below proves that the handler sets
        // it running again.
        world().time().setTimeScale(0);
        // Cleared after the controller is created, so that what is compared comes from the handler
        // alone.
        scenes.clear();
        clearLog();
        callNamed(*control, c.handler);
        EXPECT_EQ(world().settings().getInt("LevelUnlock"), c.unlockedAfter);
        EXPECT_EQ(logged(), c.lines);
        EXPECT_EQ(world().time().timeScale(), 1.f);
        EXPECT_EQ(click->isPlaying(), c.clicks);
        frames(1);
        // Each case must start without the previous controller. Where a scene was loaded, the
        // mission is loaded again; where the mission stayed, the controller is destroyed by hand.
        // The frame after the branch completes either one.
        if (c.scene) {
            EXPECT_EQ(scenes, std::vector<std::string>{c.scene});
            world().loadScene("Mission");
        } else {
            EXPECT_TRUE(scenes.empty());
            world().destroy(&control->gameObject());
        }
        frames(1);
    }
}

TEST_F(ControlTest, TheMapPauseAndItsCloseBringBackTheControlsAsTheyWere) {
    game::GameControl* control = controller();
    // Lists the active controls in a fixed order, so one comparison covers both what is shown and
    // what is hidden.
    auto shownNow = [&] {
        std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> controls = {
            {"Bigmap1", control->Bigmap1},   {"minimap", control->minimap},
            {"pausebtn", control->pausebtn}, {"Playercont", control->Playercont},
            {"veh", control->veh},           {"tchmtr", control->tchmtr}};
        std::vector<std::string> names;
        for (const auto& [name, handle] : controls)
            if (handle->activeSelf()) names.push_back(name);
        return names;
    };
    control->Pause();
    EXPECT_EQ(shownNow(), std::vector<std::string>{"Bigmap1"});
    EXPECT_EQ(world().time().timeScale(), 0.f);

    control->pauseclose();
    EXPECT_EQ(shownNow(),
              (std::vector<std::string>{"minimap", "pausebtn", "Playercont", "veh", "tchmtr"}));
    EXPECT_EQ(world().time().timeScale(), 1.f);

    // What was hidden before the map opened stays hidden after it closes,
    // however often it opens.
    control->minimap->setActive(false);
    // The second Pause finds the controls already hidden. It must not record that as their former
    // state, or pauseclose would bring none of them back.
    control->Pause();
    control->Pause();
    control->pauseclose();
    EXPECT_EQ(shownNow(), (std::vector<std::string>{"pausebtn", "Playercont", "veh", "tchmtr"}));

    control->Exitpanel->setActive(true);
    // Leaving through No is a different way back from pauseclose: the minimap appears again
    // although it was hidden before.
    control->timezzzz();
    control->No();
    EXPECT_FALSE(control->Exitpanel->activeSelf());
    EXPECT_EQ(shownNow(),
              (std::vector<std::string>{"minimap", "pausebtn", "Playercont", "veh", "tchmtr"}));
    EXPECT_EQ(world().time().timeScale(), 1.f);
    EXPECT_TRUE(click->isPlaying());
}

TEST_F(ControlTest, TaskAndBoxPanelsCloseWithTheirOwnSteps) {
    game::GameControl* control = controller();
    // Hidden first, so that TaskOk has something to bring back.
    control->minimap->setActive(false);
    control->TaskOk();
    EXPECT_TRUE(control->minimap->activeSelf());
    EXPECT_FALSE(control->taskpp->activeSelf());
    EXPECT_TRUE(click->isPlaying());

    // The click is stopped so that the next check tells whether BoxColletedOkay starts it. That
    // panel closes without a sound.
    click->stop();
    control->BoxColletedOkay();
    EXPECT_FALSE(control->CollecteboxPannels->activeSelf());
    EXPECT_EQ(logCount("BoxColletedOkay"), 1);
    EXPECT_FALSE(click->isPlaying());

    control->LCShare();
    EXPECT_EQ(logCount("LcShare"), 1);
    EXPECT_TRUE(click->isPlaying());
}

TEST_F(ControlTest, RetryClearsTheFailureAndReloadsTheMissionScene) {
    game::GameControl* control = controller();
    // The handle follows the controller's object, so alive() turning false later proves that the
    // reload removed it and did not keep it.
    engine::Handle<engine::GameObject> old(&control->gameObject());
    game::Timer::levelfailedz(world()) = true;
    world().time().setTimeScale(0);
    scenes.clear();
    control->retry();
    EXPECT_FALSE(game::Timer::levelfailedz(world()));
    EXPECT_EQ(world().time().timeScale(), 1.f);
    EXPECT_EQ(logCount("retry"), 1);
    // The load asked for by retry has taken place once this frame is over. As the flag was cleared
    // before it, the reloaded mission shows no lost panel.
    frames(1);
    EXPECT_EQ(scenes, std::vector<std::string>{"Mission"});
    EXPECT_FALSE(old.alive());
    EXPECT_TRUE(shown.empty());
}

TEST_F(ControlTest, YesLeavesAtFullSpeedForTheLevelSelection) {
    game::GameControl* control = controller();
    world().time().setTimeScale(0);
    control->Yes();
    EXPECT_EQ(world().time().timeScale(), 1.f);
    // The log line about the missing scene serves as proof that the level selection was asked for.
    EXPECT_EQ(logCount("Scene \"LevelSelection\" is not in the build list"), 1);
}

TEST_F(ControlTest, StoreLinksComeFromTheSceneSettings) {
    game::GameControl* control = controller();
    control->Rate();
    // The name has to be percent-encoded for the search link. In UTF-8 the Ü is two bytes and
    // becomes %C3%9C, the space becomes %20 and the ampersand %26, which would otherwise end the
    // parameter.
    control->publisherName = "Ünal & Sons";
    control->Mg();
    EXPECT_EQ(host.opened,
              (std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=com.citymissions.game&hl=en",
                  "market://search?q=pub:%C3%9Cnal%20%26%20Sons"}));
    EXPECT_EQ(logCount("Rate"), 1);
    EXPECT_EQ(logCount("Moregames"), 1);
}

TEST_F(ControlTest, TheNativeFacadeRunsPageActionsOnlyWhereItIsLive) {
    // Without a facade the page actions are skipped without a word.
    game::GameControl* alone = controller();
    // The controller gets its first frame without a facade, then the log is cleared, so that the
    // silence checked next is that of ShowAd.
    frames(1);
    clearLog();
    alone->ShowAd();
    EXPECT_TRUE(logged().empty());
    world().destroy(&alone->gameObject());
    frames(1);

    engine::GameObject* native = object("native");
    auto* facade = native->addComponent<FacadeStandIn>();
    auto* plus = native->addComponent<PlusButtonsStandIn>();
    game::GameControl* control = controller();
    // Creating the controller calls nothing yet. The in-game page is asked for and the plus
    // buttons are hidden during its first frame.
    EXPECT_TRUE(facade->calls.empty());
    frames(1);
    EXPECT_EQ(facade->calls, std::vector<std::string>{"ingamepage 1"});
    EXPECT_EQ(plus->hidden, 1);
    control->ShowAd();
    EXPECT_EQ(facade->calls, (std::vector<std::string>{"ingamepage 1", "levelfailpage 2"}));
}

TEST_F(ControlTest, TheLostPanelOnRequest) {
    game::GameControl* control = controller();
    // Called directly, LevelFail shows the panel at once, with no clock, flag or frame involved.
    control->LevelFail();
    EXPECT_EQ(shown, std::vector<std::string>{"LostPanel"});
    EXPECT_EQ(logCount("levelfailed"), 0) << "only the clock's failure names the object";
}

}  // namespace
}  // namespace missions_test
