#include "engine/animation/animator.hpp"
#include "kit/character/animation_states.hpp"
#include "kit/character/falls.hpp"
#include "kit/kit_fixture.hpp"

namespace kit_test {
namespace {

using kit::ControlMode;

// The player on the ground at the origin, and a camera whose heading is set
// by hand (its PlayerCamera off, so it stays where it is put).
class CharacterTest : public KitTest {
protected:
    void stage(ControlMode mode) {
        ground();
        controls(mode);
        walker = player({0, 0, 0});
        view = camera(walker);
        view->getComponent<kit::PlayerCamera>()->setEnabled(false);
        run(0.5);  // settled on the ground
    }
    float height() const { return position(walker).y - 0.9f; }
    // The highest he gets over the next `seconds`.
    float peak(double seconds) {
        float top = height();
        for (long i = std::lround(seconds / kFrame); i > 0; --i) {
            world.tick(kFrame);
            top = std::max(top, height());
        }
        return top;
    }

    engine::GameObject* walker = nullptr;
    engine::GameObject* view = nullptr;
};

TEST_F(CharacterTest, WalksByTheAxesRelativeToTheCameraAndFacesTheWayHeGoes) {
    struct Case {
        float cameraHeading;
        float vertical, horizontal;
        glm::vec3 direction;
        float facing;
    };
    const Case cases[] = {
        {0, 1, 0, {0, 0, 1}, 0},      // ahead is where the camera looks
        {90, 1, 0, {1, 0, 0}, 90},    // the camera turned right
        {0, 0, -1, {-1, 0, 0}, -90},  // left
        {180, -1, 0, {0, 0, 1}, 0},   // back toward a camera that looks at -Z
    };
    stage(ControlMode::simple);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera " << c.cameraHeading << " axes " << c.vertical
                                        << "," << c.horizontal);
        view->transform().setRotation(kit::headingRotation(c.cameraHeading));
        input().setAxis("Vertical", c.vertical);
        input().setAxis("Horizontal", c.horizontal);
        run(0.5);  // turned round and at walking speed
        glm::vec3 from = position(walker);
        run(1.0);
        glm::vec3 moved = position(walker) - from;
        EXPECT_NEAR(glm::distance(moved, c.direction * 4.f), 0.f, 0.15f);
        EXPECT_NEAR(kit::turnBetween(heading(walker), c.facing), 0.f, 0.5f);
    }

    input().releaseAxis("Horizontal");
    input().setAxis("Vertical", 1);
    input().setKey("LeftShift", true);
    view->transform().setRotation(kit::headingRotation(0));
    run(0.5);
    glm::vec3 from = position(walker);
    run(1.0);
    EXPECT_NEAR(position(walker).z - from.z, 7.f, 0.15f);  // running

    input().releaseAxis("Vertical");
    run(0.1);
    from = position(walker);
    run(1.0);
    EXPECT_NEAR(glm::distance(position(walker), from), 0.f, 0.01f);
}

TEST_F(CharacterTest, TouchModeJumpsOncePerJumpSlotAndClearsIt) {
    stage(ControlMode::touch);
    input().setKey("Space", true);  // the keyboard does not jump in touch mode
    EXPECT_LT(peak(0.5), 0.05f);
    input().setKey("Space", false);

    slots().jump = true;
    world.tick(kFrame);
    EXPECT_FALSE(slots().jump);
    // v² / 2g for 5 m/s.
    EXPECT_NEAR(peak(0.6), 25.f / (2 * 9.81f), 0.1f);
    slots().jump = true;  // asked for in the air: used up, and no jump on landing
    world.tick(kFrame);
    EXPECT_FALSE(slots().jump);
    run(1.0);
    EXPECT_LT(peak(0.5), 0.05f);
}

TEST_F(CharacterTest, SimpleModeJumpsOnSpaceAndLeavesTheSlotAlone) {
    stage(ControlMode::simple);
    slots().jump = true;
    EXPECT_LT(peak(0.5), 0.05f);
    EXPECT_TRUE(slots().jump);

    press("Space");
    EXPECT_NEAR(peak(0.5), 25.f / (2 * 9.81f), 0.1f);
    run(1.0);
    input().setKey("Space", true);  // held: one jump only
    EXPECT_GT(peak(1.0), 1.f);
    EXPECT_LT(peak(1.0), 0.05f);
}

// The punch: the fists count for the one-two's 0.53 s, facing the one he fights.
TEST_F(CharacterTest, APunchFacesTheFoeAndHisFistsCountForTheOneTwo) {
    stage(ControlMode::simple);
    auto* character = walker->getComponent<kit::ThirdPersonCharacter>();
    auto* animator = walker->addComponent<engine::Animator>();
    animator->states = {{kit::AnimationStates::Grounded}, {kit::AnimationStates::OneTwo}};
    engine::BoxCollider* fists[2];
    for (auto*& fist : fists) {
        fist = world.createObject("fist", walker)->addComponent<engine::BoxCollider>();
        fist->setTrigger(true);
        fist->setEnabled(false);
    }
    character->boxcol1 = fists[0];
    character->boxcol2 = fists[1];
    engine::GameObject* foe = world.createObject("foe");
    foe->transform().setPosition({3, 1.15f, 0});  // to his right, at another height
    character->targ = foe;
    world.tick(kFrame);

    character->Punch();
    EXPECT_TRUE(fists[0]->enabled() && fists[1]->enabled());
    EXPECT_NEAR(walker->transform().eulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(walker->transform().forward().y, 0, 1e-5f);
    world.tick(kFrame);
    EXPECT_EQ(animator->currentState(), kit::AnimationStates::OneTwo);
    run(0.5);
    EXPECT_TRUE(fists[1]->enabled());
    run(0.05);
    EXPECT_FALSE(fists[0]->enabled() || fists[1]->enabled());
}

// Shot down he falls on his back over the dead state's length, and lies there.
TEST(Falls, FlatOnHisBackOverTheDeadStatesLength) {
    support::TestWorld world;
    kit::registerComponents();
    engine::GameObject* man = world.createObject("man");
    man->transform().setPosition({2, 1.15f, 3});
    auto* animator = man->addComponent<engine::Animator>();
    animator->states = {{kit::AnimationStates::Grounded}, {kit::AnimationStates::Dead, 0, 1.0f}};
    man->addComponent<kit::Falls>();
    world.tick(1.0 / 60);
    EXPECT_EQ(man->transform().position(), glm::vec3(2, 1.15f, 3));
    animator->play(kit::AnimationStates::Dead);
    for (int frame = 0; frame < 30; ++frame) world.tick(1.0 / 60);
    EXPECT_NEAR(man->transform().position().y, (1.15f + 0.2f) / 2, 0.03f);
    for (int frame = 0; frame < 60; ++frame) world.tick(1.0 / 60);
    EXPECT_NEAR(man->transform().position().y, 0.2f, 1e-4f);
    EXPECT_NEAR(man->transform().up().z, -1, 1e-4f);  // his head toward his back
    EXPECT_NEAR(man->transform().position().x, 2, 1e-5f);
}

}  // namespace
}  // namespace kit_test
