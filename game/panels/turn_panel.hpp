#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/time/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/panels/prize.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// The lucky draw: eight prize boxes round a board and a highlight that runs
// over them and stops on the prize, which is drawn by fixed weights before
// the run starts. Draws are a stored count; a video sets it to five when it
// is empty. The prize is paid when the run ends and shown on the reward tip.
class TurnPanel_New : public BasePanel {
public:
    static void describe(engine::ClassBuilder<TurnPanel_New>& c);

    // By prize id; they add up to 100.
    static constexpr std::array<int, 8> rate = {13, 13, 19, 2, 1, 20, 13, 19};
    // What prize `id` (0 to 7) pays.
    static const Prize& prizeOf(int id);

    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> button;         // draws, or asks for draws
    engine::Handle<engine::Image> transparentBox;  // the highlight; hidden until the first draw
    std::vector<engine::Handle<engine::GameObject>> boxList;  // entry i shows prize i
    engine::Handle<engine::GameObject> chooseBox;
    bool isRotate = false;
    int index = 0;  // the box the highlight stands on
    int DrawTimes = 0;
    engine::Handle<engine::Text> DrawTimesText;
    engine::Handle<engine::Text> DrawText;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void RefreshDrawTimes();
    void RefreshDrawText();
    void GetDrawTimes();
    void Draw();
    int randomNum(std::span<const int> weights, int total);
    void StartLuckyDraw();
    void OnTurnFinished(int dwId);

private:
    engine::Routine Move(int prize);
    void stepTo(engine::GameObject& box);
};

}  // namespace game
