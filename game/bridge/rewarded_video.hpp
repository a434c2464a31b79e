#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Component;
}

namespace game {

// A text in both display languages; an empty one says nothing.
struct Alert {
    std::string_view ch;
    std::string_view en;
};

// What the player hears of a video not watched to its end.
inline constexpr Alert kVideoNotFinished{"观看完整视频才能获得奖励!",
                                         "Watch the full video to get rewarded!"};

// Asks the host for a rewarded video ("TestADShowVideo" with `tag`) for
// `asker` (a panel, the mission clock). Watched: `reward` runs, then the host
// alerts `watched` (unless the reward shows itself, with an empty `watched`);
// otherwise it alerts `failed`. Every reward of the game is reported to the
// player this way. An answer that comes once the asker is
// gone (destroyed, switched off as a hiding panel is, or in a mission being
// left) changes nothing and tells the player nothing.
void rewardedVideo(engine::Component& asker, std::string_view tag, std::function<void()> reward,
                   Alert watched, Alert failed);

}  // namespace game
