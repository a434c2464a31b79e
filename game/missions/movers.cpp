/*
 * Keeps props and icons moving without any input. The spinners add a small turn in update; the
 * icons instead start in start() and then run as chains of timed calls, in which each step starts
 * its tween or swaps its sprite and invokes the next step by its registered name. A chain
 * therefore goes on only while every step schedules its successor. The shared helpers choose
 * between a canvas rectangle and a plain transform and skip missing objects.
 */
#include "game/missions/movers.hpp"

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/world/world_access.hpp"

namespace game {

namespace {

// At 60 frames a second this makes 180 degrees a second, a full turn every 120 frames.
constexpr float kSpin = -3;  // degrees a frame

// Multiplying on the right applies the turn in the object's own frame, so a tilted fan still spins
// about its own axis.
void spin(engine::Transform& t, const glm::vec3& axis) {
    t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(kSpin), axis));
}

enum Axis { X = 0, Y = 1 };

// Reads the same kind of coordinate that moveAxis writes, rectangle first, so targets worked out
// from one fit the other.
glm::vec2 placeOf(const engine::GameObject& o) {
    if (const engine::RectTransform* rect = o.rect()) return rect->anchoredPosition;
    return glm::vec2(o.transform().localPosition());
}

// A linear move of one coordinate; the others stay where they are.
engine::Tween moveAxis(engine::World& world, engine::GameObject* o, Axis axis, float to,
                       float seconds) {
    auto& tweens = tweensOf(world);
    if (!o) return {};
    if (engine::RectTransform* rect = o->rect()) {
        // The target starts as a copy of the current place, which is what holds the other
        // coordinate still.
        glm::vec2 target = rect->anchoredPosition;
        target[axis] = to;
        return tweens.anchorMove(o, target, seconds).ease(engine::Ease::Linear);
    }
    glm::vec3 target = o->transform().localPosition();
    target[axis] = to;
    return tweens.localMove(o, target, seconds).ease(engine::Ease::Linear);
}

// Only x and y change; z keeps the scale it has at the time of the call.
void scaleTo(engine::World& world, engine::GameObject* o, glm::vec2 xy, float seconds) {
    if (!o) return;
    glm::vec3 to = o->transform().localScale();
    to.x = xy.x;
    to.y = xy.y;
    tweensOf(world).scale(o, to, seconds).ease(engine::Ease::Linear);
}

// Shows sprite `count` of the list on the image, then the next one, wrapping after `last`.
void flip(engine::Image* image, const std::vector<const engine::Sprite*>& sprites, int& count,
          int last) {
    // A count outside the list leaves the image as it is, yet the count still moves on. With last
    // = 3 it runs 0, 1, 2, 3, 0.
    if (image && count >= 0 && std::size_t(count) < sprites.size()) image->sprite = sprites[count];
    count = count < last ? count + 1 : 0;
}

}  // namespace

void windfanrotate::update() {
    spin(transform(), {0, 0, 1});
}

void BEERBOXROT::update() {
    spin(transform(), {0, 1, 0});
}

// --- the arrow and its flip-book -------------------------------------------------

void type1Script::describe(engine::ClassBuilder<type1Script>& c) {
    c.field("arrowImg", &type1Script::arrowImg)
        .field("type1SpirteList", &type1Script::type1SpirteList)
        .method("arrowMoveMent", &type1Script::arrowMoveMent)
        .method("changeTexture", &type1Script::changeTexture)
        .method("arrowInitialPos", &type1Script::arrowInitialPos);
}

void type1Script::start() {
    arrowMoveMent();
    // The scene's own sprite stays for the first 1.2 s, then sprite 1 follows; sprite 0 comes up
    // only after the wrap.
    textureCount = 1;
    invoke("changeTexture", 1.2);
}

void type1Script::arrowMoveMent() {
    moveAxis(world(), arrowImg.get(), X, 0.9f, 0.6f).loops(-1, engine::LoopType::Restart);
}

void type1Script::changeTexture() {
    flip(getComponent<engine::Image>(), type1SpirteList, textureCount, 3);
    invoke("changeTexture", 1.2);
}

// The x is set before the slide starts, so the arrow travels from 1.08 to 0.9; its y is kept.
void type1Script::arrowInitialPos() {
    engine::GameObject* arrow = arrowImg.get();
    if (!arrow) return;
    if (engine::RectTransform* rect = arrow->rect()) {
        rect->anchoredPosition.x = 1.08f;
    } else {
        glm::vec3 p = arrow->transform().localPosition();
        arrow->transform().setLocalPosition({1.08f, p.y, p.z});
    }
    arrowMoveMent();
}

// --- the flipping card -----------------------------------------------------------

void type2script::describe(engine::ClassBuilder<type2script>& c) {
    c.method("shrink", &type2script::shrink).method("grow", &type2script::grow);
}

void type2script::start() {
    // This is the delay between half flips, not a speed: a larger value flips more slowly. Each
    // tween takes 0.5 s, leaving 0.1 s of rest before the next.
    flipSpeed = 0.6f;
    shrink();
}

void type2script::shrink() {
    invoke("grow", flipSpeed);
    glm::vec3 to = transform().localScale();
    to.y = 0;
    tweensOf(world()).scale(&gameObject(), to, 0.5f).ease(engine::Ease::Linear);
}

// Grows to a height of exactly 1, whatever height the scene gave the card.
void type2script::grow() {
    invoke("shrink", flipSpeed);
    glm::vec3 to = transform().localScale();
    to.y = 1;
    tweensOf(world()).scale(&gameObject(), to, 0.5f).ease(engine::Ease::Linear);
}

// --- the pulsing icon and its sparks ---------------------------------------------

void type3Script::describe(engine::ClassBuilder<type3Script>& c) {
    c.field("type3Spark1", &type3Script::type3Spark1)
        .field("type3Spark2", &type3Script::type3Spark2)
        .field("MGIcon", &type3Script::MGIcon)
        .method("pulseDown", &type3Script::pulseDown)
        .method("pulseUp", &type3Script::pulseUp)
        .method("leg1", &type3Script::leg1)
        .method("leg2", &type3Script::leg2)
        .method("leg3", &type3Script::leg3)
        .method("leg4", &type3Script::leg4);
}

// The sparks' paths are measured from a point 0.9 below this object. With the object at (0, 0),
// posY is -0.9, so leg2 brings both sparks to y -0.42 and leg4 to y 0.35.
void type3Script::start() {
    glm::vec2 own = placeOf(gameObject());
    posX = own.x;
    posY = own.y - 0.9f;
    log().info("pos::" + std::to_string(posX) + "::" + std::to_string(posY));
    pulseDown();
    // Set before leg1, which uses it as a duration in seconds: 1 s for the sideways legs and half
    // of that for the vertical ones, 3 s for a round.
    sparkMoveSpeed = 1;
    leg1();
}

void type3Script::pulseDown() {
    scaleTo(world(), MGIcon.get(), {0.7f, 0.7f}, 0.5f);
    invoke("pulseUp", 0.5);
}

void type3Script::pulseUp() {
    scaleTo(world(), MGIcon.get(), {1, 1}, 0.5f);
    invoke("pulseDown", 0.5);
}

// The next leg is due just as the moves end, so the two times must stay equal. The axis is an int
// because Axis is known only inside this source file.
void type3Script::sparks(int axis, float spark1, float spark2, float seconds, const char* next) {
    moveAxis(world(), type3Spark1.get(), Axis(axis), spark1, seconds);
    moveAxis(world(), type3Spark2.get(), Axis(axis), spark2, seconds);
    invoke(next, seconds);
}

void type3Script::leg1() {
    sparks(X, posX - 1.18f, posX + 1.13f, sparkMoveSpeed, "leg2");
}

void type3Script::leg2() {
    sparks(Y, posY + 0.48f, posY + 0.48f, sparkMoveSpeed * 0.5f, "leg3");
}

// Leg1 with the sides swapped: the sparks cross over, so they stay on opposite sides.
void type3Script::leg3() {
    sparks(X, posX + 1.13f, posX - 1.18f, sparkMoveSpeed, "leg4");
}

void type3Script::leg4() {
    sparks(Y, posY + 1.25f, posY + 1.25f, sparkMoveSpeed * 0.5f, "leg1");
}

// --- the five-sprite flip-book ---------------------------------------------------

void type4Script::describe(engine::ClassBuilder<type4Script>& c) {
    c.field("type4SpirteList", &type4Script::type4SpirteList)
        .method("changeTexture", &type4Script::changeTexture);
}

void type4Script::start() {
    textureCount = 1;
    invoke("changeTexture", 0.5);
}

void type4Script::changeTexture() {
    // Five sprites at 0.5 s each repeat every 2.5 s.
    flip(getComponent<engine::Image>(), type4SpirteList, textureCount, 4);
    invoke("changeTexture", 0.5);
}

}  // namespace game
