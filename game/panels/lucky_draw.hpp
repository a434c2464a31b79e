#pragma once

#include <span>
#include <vector>

namespace game {

// The prize a draw r (1 to the weights' sum) picks: the first index whose
// running sum of weights, that entry included, is above r; 0 when none is
// (r equal to the whole sum). So over every r each index wins as many times
// as its weight.
int weightedPick(std::span<const int> rate, int r);

// The boxes the wheel's highlight steps through, each with its wait, when it
// stands at box `from` and the prize is box `prize`: on to the last box, the
// whole board twice, then from the first box until it stands on the prize
// (no further step when it already does).
std::vector<int> highlightPath(int from, int prize, int boxCount);

}  // namespace game
