#include "game/bridge/native_ad_layout.hpp"

#include "game/bridge/native_ad_data.hpp"

namespace game {

NativeMedia mediaOf(int creativeType) {
    switch (creativeType) {
        case 2:
        case 3:
        case 4:
        case 102:
        case 103:
        case 104:
            return NativeMedia::BigImage;
        case 6:
        case 9:
        case 106:
        case 109:
            return NativeMedia::VideoStill;
        case 7:
        case 107:
            return NativeMedia::SmallImage;
        case 8:
        case 108:
            return NativeMedia::ThreeImages;
        default:
            return NativeMedia::None;
    }
}

bool needsPictureList(NativeMedia media) {
    return media != NativeMedia::None;
}

bool needsFirstPicture(NativeMedia media) {
    return media == NativeMedia::BigImage || media == NativeMedia::VideoStill;
}

namespace {

// One axis: the anchor (0 at the low edge) and the position from it, then
// kept within the screen: a coordinate past (screen - half) comes back to it.
struct Axis {
    float anchor, position;
};

Axis onAxis(int edge, float half, int offset) {  // edge: -1 low, +1 high, 0 centre
    if (edge < 0) return {0.f, half + float(offset)};
    if (edge > 0) return {1.f, -(half + float(offset))};
    return {0.5f, float(offset)};
}

float clamped(float position, float screen, float half) {
    float limit = screen - half;
    if (position > 0.f) return position > limit ? limit : position;
    return -position > limit ? -limit : position;
}

}  // namespace

IconPlacement iconPlacement(glm::vec2 size, const KVXIconAd& icon, glm::vec2 screen) {
    glm::vec2 half = size * 0.5f;
    int horizontal = icon.horizontal == "left" ? -1 : icon.horizontal == "right" ? 1 : 0;
    // y grows upwards: "top" is the high edge.
    int vertical = icon.vertical == "bottom" ? -1 : icon.vertical == "top" ? 1 : 0;
    Axis x = onAxis(horizontal, half.x, icon.horizontal_num);
    Axis y = onAxis(vertical, half.y, icon.vertical_num);
    return {{x.anchor, y.anchor},
            {clamped(x.position, screen.x, half.x), clamped(y.position, screen.y, half.y)}};
}

}  // namespace game
