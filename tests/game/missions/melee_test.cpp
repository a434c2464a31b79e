/*
 * Plays the melee scripts in a simulated mission world and compares health bars, animations, hit
 * effects, logs and result panels with what a fight should produce. MeleeTest supplies the two
 * bars and the player, and thug() adds the enemy for the tests that need him. A blow is made by
 * moving a zone or character onto a fist at the origin and running one frame, which lets the
 * physics step report the contact. Results that depend on an empty bar are reached by setting the
 * fill directly.
 */
#include "game/missions/melee.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/navigation_components.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"
#include "game/missions/chasers.hpp"
#include "game/missions/game_state.hpp"
#include "kit/character/animation_states.hpp"
#include "mission_fixture.hpp"

namespace missions_test {
namespace {

namespace AS = kit::AnimationStates;

TEST(HealthBar, TenTenthsOrTwoHundredAndOneShares) {
    engine::Image bar;
    for (int blow = 1; blow <= 9; ++blow) game::lowerBar(&bar, 0.1f);
    EXPECT_NEAR(bar.fillAmount(), 0.1f, 1e-6f);
    EXPECT_FALSE(game::isEmpty(&bar));
    game::lowerBar(&bar, 0.1f);
    EXPECT_TRUE(game::isEmpty(&bar));  // just below 0, clamped

    // On paper 200 steps of 0.005 use up the full bar, but float rounding leaves a remainder above
    // 0, so it takes blow 201 to empty it.
    bar.setFillAmount(1);
    for (int blow = 1; blow <= 200; ++blow) game::lowerBar(&bar, 0.005f);
    EXPECT_GT(bar.fillAmount(), 0.f);  // a crumb is left
    EXPECT_LT(bar.fillAmount(), 0.005f);
    game::lowerBar(&bar, 0.005f);
    EXPECT_TRUE(game::isEmpty(&bar));
    game::lowerBar(nullptr, 0.1f);  // a scene without its bar
    EXPECT_FALSE(game::isEmpty(nullptr));
}

// Adds an animator that knows by name the six states these tests play or expect. A new test that
// relies on another state has to add it to this list.
engine::Animator* characterAnimator(engine::GameObject* o) {
    auto* animator = o->addComponent<engine::Animator>();
    for (const char* state :
         {AS::Grounded, AS::OneTwo, AS::HitFront, AS::TurnBehind, AS::TurnLeft, AS::TurnRight})
        animator->states.push_back({state, 0, 0.5f});
    return animator;
}

class MeleeTest : public MissionTest {
protected:
    // The base constructor has already made the world, so objects can be created here. Navigation
    // is registered as well because thug() adds a NavAgent and the base fixture makes no such call
    // itself.
    MeleeTest() {
        engine::registerNavigationComponents();
        engine::GameObject* bars = object("bars");
        enemyBar = object("enemy bar", bars)->addComponent<engine::Image>();
        playerBar = object("player bar", bars)->addComponent<engine::Image>();
    }

    // The thug far from the player: his fists, his chest, his legs.
    game::Enemyscript* thug(glm::vec3 at = {0, 0, 10}) {
        enemy = object("Enemy");
        enemy->transform().setPosition(at);
        enemyAnimator = characterAnimator(enemy);
        enemy->addComponent<engine::NavAgent>();
        auto* script = enemy->addComponent<game::Enemyscript>();
        // Each name is paired with the member pointer it fills, so one loop body builds all three
        // trigger colliders and wires them to the script.
        for (auto [name, field] : {std::pair{"fist L", &game::Enemyscript::boxcolenemyL},
                                   std::pair{"fist R", &game::Enemyscript::boxcolenemyR},
                                   std::pair{"chest", &game::Enemyscript::EnemyChest}}) {
            auto* collider = object(name, enemy)->addComponent<engine::BoxCollider>();
            collider->setTrigger(true);
            script->*field = collider;
        }
        script->target = player;
        return script;
    }

    engine::GameObject* player = object("Player");
    engine::GameObject* enemy = nullptr;
    // Like enemy, null until a test calls thug().
    engine::Animator* enemyAnimator = nullptr;
    engine::Image* enemyBar = nullptr;
    engine::Image* playerBar = nullptr;
};

struct Blow {
    const char* tag;
    const char* line;
    const char* animation;  // what the enemy plays
    const char* effect;     // which hit effect shows
};

TEST_F(MeleeTest, EachHitZoneCostsATenthWithItsAnimationAndEffect) {
    // Tag and log line are separate columns because they can differ: the head's tag has no space,
    // its line has one.
    const Blow blows[] = {
        {"EnemyHead", "Enemy Head", AS::HitFront, "patiB"},
        {"EnemyChest", "EnemyChest", AS::HitFront, "patiB"},
        {"EnemyLH", "EnemyLH", AS::HitFront, "patiL"},
        {"EnemyRH", "EnemyRH", AS::HitFront, "patiR"},
        {"EnemyBack", "EnemyBack", AS::TurnBehind, "patiB"},
        {"EnemyLhCol", "EnemyLhCol", AS::TurnLeft, "patiL"},
        {"EnemyRhCol", "EnemyRhCol", AS::TurnRight, "patiR"},
    };
    engine::GameObject* fist = zone("fist", {0, 0, 0});
    auto* punching = fist->addComponent<game::Punching>();
    punching->barz = enemyBar;
    std::map<std::string, engine::GameObject*> effects;
    for (const char* name : {"patiL", "patiR", "patiB"}) {
        effects[name] = object(name);
        effects[name]->setActive(false);
    }
    punching->patiL = effects["patiL"];
    punching->patiR = effects["patiR"];
    punching->patiB = effects["patiB"];
    engine::GameObject* body = object("Enemy");
    engine::Animator* animator = characterAnimator(body);
    frames(1);

    // The bar is not refilled between rows, so the expected fill runs on: 0.9 after the head, 0.3
    // after the seventh zone.
    float fill = 1;
    for (const Blow& blow : blows) {
        SCOPED_TRACE(blow.tag);
        // Neighbouring rows can expect the same animation and effect, as the first two do. Without
        // this reset the second would pass on what the first left behind.
        for (auto& [name, effect] : effects) effect->setActive(false);
        animator->play(AS::Grounded);
        engine::GameObject* hitZone = zone(blow.tag, {0, 50, 0});
        hitZone->setParent(body);  // the animator is found on an ancestor
        clearLog();
        touch(hitZone, {0, 0, 0});
        fill -= 0.1f;
        EXPECT_NEAR(enemyBar->fillAmount(), fill, 1e-5f);
        EXPECT_EQ(logCount(blow.line), 1);
        EXPECT_EQ(animator->currentState(), blow.animation);
        for (auto& [name, effect] : effects) EXPECT_EQ(effect->activeSelf(), name == blow.effect);
        // Takes the zone off the fist and lets a frame see it gone, so that the next row starts
        // without an old contact.
        hitZone->transform().setPosition({0, 50, 0});
        frames(1);
    }
    // Another tag costs nothing.
    touch(zone("Player"), {0, 0, 0});
    EXPECT_NEAR(enemyBar->fillAmount(), fill, 1e-5f);
}

TEST_F(MeleeTest, AnEmptyEnemyBarWinsOnceAFiveQuarterSecondLater) {
    auto* punching = object("fist")->addComponent<game::Punching>();
    punching->barz = enemyBar;
    frames(1);
    enemyBar->setFillAmount(0);
    frames(1);
    // Looking at 1.2 s and again at 1.3 s brackets the delay of 1.25 s.
    wait(1.2);
    EXPECT_EQ(shownCount("WinPanel"), 0);
    wait(0.1);
    EXPECT_EQ(shownCount("WinPanel"), 1);
    EXPECT_GT(logCount("working"), 60);
    // The bar is still empty, so a win started afresh by each empty frame would show more panels
    // in these three seconds.
    wait(3);
    EXPECT_EQ(shownCount("WinPanel"), 1);
}

TEST_F(MeleeTest, TheEnemysBlowCountsOnThePlayerOnlyAndAnEmptyBarLoses) {
    engine::GameObject* fist = zone("fist", {0, 0, 0});
    auto* punch = fist->addComponent<game::PunchEnemy>();
    punch->barz = playerBar;
    player->setTag("Player");
    player->transform().setPosition({0, 50, 0});
    player->addComponent<engine::CapsuleCollider>();
    characterAnimator(player);
    engine::GameObject* bystander = solid("bystander", {0, 80, 0});
    frames(1);
    touch(bystander, {0, 0, 0});
    EXPECT_EQ(playerBar->fillAmount(), 1.f);
    touch(player, {0, 0, 0});
    EXPECT_NEAR(playerBar->fillAmount(), 0.995f, 1e-6f);
    EXPECT_EQ(logCount("Player"), 1);
    EXPECT_EQ(player->getComponent<engine::Animator>()->currentState(), AS::HitFront);
    EXPECT_EQ(shownCount("LostPanel"), 0);
    // One blow costs only 0.005, so emptying the bar by contacts would take about two hundred of
    // them. Unlike the win, the loss shows within two frames.
    playerBar->setFillAmount(0);
    frames(2);
    EXPECT_EQ(shownCount("LostPanel"), 1);
}

TEST_F(MeleeTest, TheEnemysFistsCountOnlyInHisPunchAndHisChestOnlyOutsideIt) {
    game::Enemyscript* script = thug();
    frames(1);
    auto check = [&](bool punching) {
        EXPECT_EQ(script->boxcolenemyL->enabled(), punching);
        EXPECT_EQ(script->boxcolenemyR->enabled(), punching);
        EXPECT_EQ(script->EnemyChest->enabled(), !punching);
    };
    check(false);
    enemyAnimator->play(AS::OneTwo);
    frames(1);
    check(true);
    EXPECT_GT(logCount("Playing"), 0);
    enemyAnimator->play(AS::HitFront);
    frames(1);
    check(false);
}

TEST_F(MeleeTest, AsleepHeStandsHoweverCloseAwakeHeChasesThenFights) {
    world().settings().setInt(game::MissionKeys::ActivateEnemy, 1);  // from an earlier fight
    thug({0, 1.15f, 3});
    frames(1);
    // The first frame clears the stored flag, which is why the test sets it to 1 again only later,
    // when he is meant to wake.
    EXPECT_EQ(world().settings().getInt(game::MissionKeys::ActivateEnemy), 0);
    player->transform().setPosition({0, 0, 2});  // close, at another height
    wait(2);
    EXPECT_EQ(enemy->transform().position(), glm::vec3(0, 1.15f, 3));
    EXPECT_EQ(logCount("farrrr") + logCount("near"), 0);

    player->transform().setPosition({0, 0, -5});
    world().settings().setInt(game::MissionKeys::ActivateEnemy, 1);
    frames(2);
    EXPECT_GT(logCount("farrrr"), 0);
    EXPECT_EQ(enemyAnimator->getInteger("runvalue"), 1);
    wait(4);
    glm::vec3 at = enemy->transform().position();
    // Distance on the ground only, as the two stand at different heights. The player is at z = -5,
    // so an enemy at x = 0, z = -3.9 is 1.1 apart.
    float apart = glm::length(glm::vec2(at.x, at.z + 5));
    EXPECT_LT(apart, 1.2f);
    EXPECT_GT(apart, 1.0f);
    EXPECT_EQ(enemyAnimator->getInteger("runvalue"), 2);
    EXPECT_EQ(enemyAnimator->currentState(), AS::OneTwo);
    EXPECT_TRUE(enemy->getComponent<engine::NavAgent>()->isStopped);
    EXPECT_NEAR(enemy->transform().eulerAngles().y, 180, 1);  // facing him
}

TEST_F(MeleeTest, TheTestBarEmptiesByTenthsAndThenLogs) {
    auto* test = object("test")->addComponent<game::bar>();
    test->barz = enemyBar;
    frames(1);
    // All ten taps come before the next frame. They empty the bar but log nothing; the line comes
    // from the check made in each of the two frames that follow.
    for (int tap = 0; tap < 10; ++tap) test->btn();
    EXPECT_EQ(logCount("working"), 0);
    frames(2);
    EXPECT_EQ(logCount("working"), 2);
}

}  // namespace
}  // namespace missions_test
