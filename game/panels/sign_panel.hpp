#pragma once

#include <array>
#include <vector>

#include "engine/ui/button.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// The seven-day sign-in calendar. The first sign-in fixes the cycle's first
// day; each later calendar day of the seven may be signed once for a growing
// reward, and a day that was missed may be signed afterwards by video.
class SignPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<SignPanel>& c);

    // Day states.
    static constexpr int NotSigned = 0;  // today, or a missed earlier day
    static constexpr int Later = 1;
    static constexpr int Signed = 2;

    engine::Handle<engine::Button> closeBtn;
    // One per day, day 1 first; children 3, 4 and 5 are the later-day, the
    // sign-today and the signed markers.
    std::vector<engine::Handle<engine::GameObject>> checkInButtons;
    std::array<int, 7> checkInRecords{};
    int diffDay = 0;  // the current day within the cycle, 0..rewardDay
    int signId = 0;   // the day last pressed, 0-based
    int rewardDay = 7;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    // Any day's sign button signs today; `id` is the button's day, 1..7.
    void Sign(int id);
    // Signs the missed day `id` (1..7) by video.
    void BuSign(int id);
    void GetReward(int today);
    // Reads the states and the current day and sets the markers.
    void Refresh();

    static int rewardOf(int dayIndex);

private:
    void saveRecords();
};

}  // namespace game
