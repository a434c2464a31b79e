#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class World;
}

namespace game {

// The classic gun selection (scene "GunSelection"): pages through three guns,
// sells guns 2 and 3 for coins, unlocks both by a rewarded video, and stores
// the chosen gun for the shooting missions.
class GunSelection : public engine::Component {
public:
    static void describe(engine::ClassBuilder<GunSelection>& c);

    static constexpr int kPrice2 = 6000;
    static constexpr int kPrice3 = 8000;
    static constexpr const char* kAllGunsKey = "Tolvek";  // 3 once every gun was unlocked by video
    static constexpr int kAllGuns = 3;
    // A gun bought for coins stays bought: 1 under its own key.
    static constexpr const char* kBought2Key = "GunBought2";
    static constexpr const char* kBought3Key = "GunBought3";

    engine::Handle<engine::GameObject> Gun1, Gun2, Gun3;
    engine::Handle<engine::GameObject> Gun2select, Gun3select;
    engine::Handle<engine::GameObject> Gun2buy, Gun3buy;
    engine::Handle<engine::GameObject> Prev, next;
    engine::Handle<engine::GameObject> AdBtn;
    engine::Handle<engine::AudioSource> gnsl;
    int k = 0;  // the stored all-guns flag

    // The page shown, 0 to 2 (guns 1 to 3), kept for the run of a game.
    static int& i(engine::World& world);

    void start() override;
    void update() override;

    void Next();
    void Prevs();
    void buy2();
    void buy3();
    void Select();
    void back();
    void Unlockallguns();

private:
    void click();
    void buy(int price, const char* boughtKey, bool& bought);
    void showOwned(const engine::Handle<engine::GameObject>& select,
                   const engine::Handle<engine::GameObject>& buy);

    bool bought2_ = false, bought3_ = false;  // bought for coins, in this visit or before
};

}  // namespace game
