#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"
#include "kit/camera/vehicle_camera.hpp"
#include "kit/controls/control_slots.hpp"
#include "kit/hud/hud_control.hpp"

namespace game {

// The mission scene's controller: the on-screen controls write the kit's input
// slots through it, it runs the older in-scene controls (maps, pause, exit
// prompt, task pop-up), turns the clock's failure flag into the lost panel and
// leaves the mission. One per mission scene; it registers itself as manager.
class GameControl : public kit::MissionControls {
public:
    static void describe(engine::ClassBuilder<GameControl>& c);

    // The input slots of this game instance, and the current controller in them.
    static kit::ControlSlots& slots(engine::World& world);
    static GameControl* manager(engine::World& world);

    static constexpr float kDrivingCoolDown = 3.f;  // seconds between get-in/get-out presses

    engine::Handle<engine::Text> Timertext;
    engine::Handle<engine::AudioSource> btnclc;
    engine::Handle<engine::GameObject> Bigmap1;
    engine::Handle<engine::GameObject> minimap;
    engine::Handle<engine::GameObject> pausebtn;
    engine::Handle<engine::GameObject> Playercont;
    engine::Handle<engine::GameObject> tchmtr;
    engine::Handle<engine::GameObject> taskpp;
    engine::Handle<engine::GameObject> Exitpanel;
    engine::Handle<engine::GameObject> veh;
    engine::Handle<engine::GameObject> CollecteboxPannels;
    engine::Handle<engine::GameObject> levelfailed;
    engine::Handle<kit::VehicleCamera> vehicleCamera;  // from the traffic controller
    float drivingTimer = 0;                            // 0: get-in and get-out are ready

    // Where the store links point.
    std::string storeSite = "https://play.google.com";
    std::string packageId = "com.citymissions.game";
    std::string publisherName = "City Missions Studio";

    // Vehicle and character input.
    void VehicleAccelForward(float amount);
    void VehicleAccelBack(float amount);
    void VehicleSteer(float amount);
    void VehicleHandBrake(bool HBrakeing);
    void VehicleShift(bool Shifting);
    void GetInVehicle() override;
    void GetOutVehicle() override;
    void Jumping();
    void CameraSwitch();

    // The in-scene controls and the ways out of the mission.
    void Pause();
    void pauseclose();
    void No();
    void Yes();
    void TaskOk();
    void BoxColletedOkay();
    void NextBt();
    void BeerBoxNext();
    void Menu();
    void retry();
    void LevelFail();
    void ShowAd();
    void Rate();
    void Mg();
    void LCShare();
    void timezzzz();

    void awake() override;
    void start() override;
    void update() override;

private:
    void click();
    // After a mission: the next level opens when the one played was the newest.
    void advanceUnlock();
    void setTimeScale(float scale);

    std::vector<engine::Handle<engine::GameObject>> hiddenByMap_;  // what Pause hid
    std::optional<kit::HudState> hudState_;  // what the HUD's controls show for
};

}  // namespace game
