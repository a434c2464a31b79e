#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

// The classic level selection (scene "LevelSelection"): a lock cover over
// each level button that is not unlocked yet, and a rewarded video that opens
// one more level. A level button leads through the loading scene.
class LevelSelection : public engine::Component {
public:
    static void describe(engine::ClassBuilder<LevelSelection>& c);

    static constexpr int kLevels = 10;

    std::vector<engine::Handle<engine::GameObject>> LockedLevels;  // covers, in level order
    std::vector<engine::Handle<engine::GameObject>> Levels;
    engine::Handle<engine::AudioSource> lvlclc;

    void onEnable() override;
    void start() override;

    // btn1 ... btn10.
    void btn(int level);
    void LsClose();
    void Unlockalllevels();

private:
    void click();
};

}  // namespace game
