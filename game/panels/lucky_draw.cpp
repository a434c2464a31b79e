#include "game/panels/lucky_draw.hpp"

namespace game {

int weightedPick(std::span<const int> rate, int r) {
    int sum = 0;
    for (int i = 0; i < static_cast<int>(rate.size()); ++i) {
        sum += rate[i];
        if (sum > r) return i;
    }
    return 0;
}

std::vector<int> highlightPath(int from, int prize, int boxCount) {
    std::vector<int> path;
    for (int i = from; i < boxCount; ++i) path.push_back(i);
    for (int lap = 0; lap < 2; ++lap)
        for (int i = 0; i < boxCount; ++i) path.push_back(i);
    // The last lap ends on the last box; from there it goes round again
    // until the prize's box is where it stands.
    if (prize != boxCount - 1)
        for (int i = 0; i <= prize; ++i) path.push_back(i);
    return path;
}

}  // namespace game
