#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The rain of lucky bags on the rain page: a new bag every createSpeed
// seconds from the spawn points in turn, each falling for a random time,
// for `time` seconds of real time.
class RainAnime : public engine::Component {
public:
    static void describe(engine::ClassBuilder<RainAnime>& c);

    std::vector<engine::Handle<engine::GameObject>> downPostions;    // straight rain
    std::vector<engine::Handle<engine::GameObject>> italicPostions;  // slanted rain
    engine::Handle<engine::Text> timeText;                           // seconds left
    float minDownSpeed = 1.0f;                                       // shortest fall, seconds
    float maxDownSpeed = 4.0f;
    float createSpeed = 0.4f;  // seconds between two bags
    int time = 20;
    int index = 0;  // next spawn point
    glm::vec3 DownLine{0.f};
    float DidLine = 1400;                                     // fall distance
    bool DownType = false;                                    // true: slanted rain
    std::vector<engine::Handle<engine::GameObject>> buttons;  // bags on screen

    engine::GameObject* InitBtn();
    void DieBtn(engine::GameObject* obj);
    void ClearBtn();

protected:
    void start() override;

private:
    engine::Routine rain();
    engine::Routine countdown();
    void forget(engine::GameObject* bag);
};

}  // namespace game
