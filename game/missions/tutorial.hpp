#pragma once

#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

// The instruction pages: OK turns to the next page; a moment after the last
// one the tutorial pays its reward once and opens the first mission.
class tutorial : public engine::Component {
public:
    static void describe(engine::ClassBuilder<tutorial>& c);

    static constexpr int kLastPage = 8;
    static constexpr int kReward = 500;  // coins

    std::vector<engine::Handle<engine::GameObject>> Instr;  // pages 0..8
    engine::Handle<engine::GameObject> OkBtn;
    engine::Handle<engine::GameObject> Text;  // the reward message
    engine::Handle<engine::GameObject> Box;   // the reward box
    bool temp = true;                         // the closing steps have not started

    void OK();
    void Showad();
    void TOlvek();
    void textz();
    void levelload();
    void adz() {}

    void update() override;

private:
    void setPageShown(int page, bool shown);

    int i = 0;  // the page shown
};

}  // namespace game
