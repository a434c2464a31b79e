#pragma once

#include <functional>
#include <string_view>

namespace engine {
class World;
}

namespace game {

// A text in both display languages.
struct Alert {
    std::string_view ch;
    std::string_view en;
};

// Asks the host for a rewarded video ("TestADShowVideo" with `tag`). Watched:
// `reward` runs, then the host alerts `watched`; otherwise it alerts `failed`.
// Every reward of the game is reported to the player this way.
void rewardedVideo(engine::World& world, std::string_view tag, std::function<void()> reward,
                   Alert watched, Alert failed);

}  // namespace game
