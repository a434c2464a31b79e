#pragma once

#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/resources/assets.hpp"

namespace game {

// Props and promotional icons that keep moving by themselves. The spinners
// turn a fixed angle every frame, so they follow the frame rate and keep
// turning while time stands still; the icons' timed calls and tweens run on
// game time and stand still with it. An icon's positions are its rectangle's
// in a canvas (in the units of its parent's scale), else its local position.

// A wind fan's blades: about their own z axis.
class windfanrotate : public engine::Component {
public:
    static void describe(engine::ClassBuilder<windfanrotate>&) {}
    void update() override;
};

// The delivery box of the first mission: about its own y axis.
class BEERBOXROT : public engine::Component {
public:
    static void describe(engine::ClassBuilder<BEERBOXROT>&) {}
    void update() override;
};

// An arrow sliding over a flip-book of four sprites (one every 1.2 s).
class type1Script : public engine::Component {
public:
    static void describe(engine::ClassBuilder<type1Script>& c);

    engine::Handle<engine::GameObject> arrowImg;
    std::vector<const engine::Sprite*> type1SpirteList;  // at least four

    void arrowMoveMent();
    void changeTexture();
    void arrowInitialPos();

    void start() override;

private:
    int textureCount = 0;
};

// A card that flips over and back every 1.2 s.
class type2script : public engine::Component {
public:
    static void describe(engine::ClassBuilder<type2script>& c);

    void shrink();
    void grow();

    void start() override;

private:
    float flipSpeed = 0;
};

// An icon that pulses, circled by two sparks chasing each other.
class type3Script : public engine::Component {
public:
    static void describe(engine::ClassBuilder<type3Script>& c);

    engine::Handle<engine::GameObject> type3Spark1, type3Spark2, MGIcon;

    void pulseDown();
    void pulseUp();
    void leg1();
    void leg2();
    void leg3();
    void leg4();

    void start() override;

private:
    void sparks(int axis, float spark1, float spark2, float seconds, const char* next);

    float sparkMoveSpeed = 0;
    float posX = 0, posY = 0;
};

// A flip-book of five sprites, one every 0.5 s.
class type4Script : public engine::Component {
public:
    static void describe(engine::ClassBuilder<type4Script>& c);

    std::vector<const engine::Sprite*> type4SpirteList;  // at least five

    void changeTexture();

    void start() override;

private:
    int textureCount = 0;
};

}  // namespace game
