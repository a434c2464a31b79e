#pragma once

#include <glm/glm.hpp>

namespace game {

struct KVXIconAd;

// What a native-ad card shows by the ad's creativeType.
enum class NativeMedia {
    BigImage,     // the first picture, large
    VideoStill,   // the video element, showing the first picture as a still
    SmallImage,   // the first picture, small
    ThreeImages,  // the first picture in the group's own image, then one a slot
    None,
};

NativeMedia mediaOf(int creativeType);

// A card with this media needs a picture list; with one of the first two it
// also needs a first URL that is not "", or it is not shown at all.
bool needsPictureList(NativeMedia media);
bool needsFirstPicture(NativeMedia media);

// Where an icon card goes: both anchors at `anchor`, at `position` from them,
// kept on a screen of `screen` pixels.
struct IconPlacement {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.f};
};

// Places an element of `size` by the host's edges and offsets (`horizontal`
// "left"/"right", `vertical` "top"/"bottom", anything else the centre).
IconPlacement iconPlacement(glm::vec2 size, const KVXIconAd& icon, glm::vec2 screen);

}  // namespace game
