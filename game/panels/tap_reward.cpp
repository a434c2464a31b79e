/*
 * Gives the tap-reward games their animations, their video request with its payout, and their
 * clean-up. The functions keep no state of their own and work on the world they are given. Tweens
 * run on real time so that they move while game time stands still; the payout and endTapGame both
 * set the time scale back to 1.
 */
#include "game/panels/tap_reward.hpp"

#include <array>
#include <string>

#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/random/random.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/panels/prize.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/sounds.hpp"

namespace game {

namespace {

constexpr std::array<Prize, 6> kPrizes = {{{Prize::Coins, 100},
                                           {Prize::Brawn, 1},
                                           {Prize::Coins, 200},
                                           {Prize::Brawn, 2},
                                           {Prize::Coins, 300},
                                           {Prize::Brawn, 3}}};

void getReward(engine::World& world, const std::function<void()>& beforeTip) {
    // The upper bound is left out, so the index runs from 0 to 5, one for each entry of kPrizes.
    // The bound must change with the table.
    const Prize& prize = kPrizes[static_cast<std::size_t>(randomOf(world).range(0, 6))];
    treeOf(world).log().info(rewardLine(prize));
    pay(world, prize);
    // Time runs again before beforeTip and the tip, so neither starts in a stopped game.
    treeOf(world).time().setTimeScale(1.f);
    if (beforeTip) beforeTip();
    // The menu's displays follow the wallet.
    announce(world, prize, nullptr);
}

}  // namespace

void popItem(engine::World& world, engine::GameObject& item) {
    item.setActive(true);
    engine::GameObject* picture = item.child(0);
    // An item without a picture is still shown, only without the animation.
    if (!picture) return;
    picture->transform().setLocalScale(glm::vec3(0.f));
    auto& tweens = tweensOf(world);
    // After 0.1 seconds of waiting and 0.3 of growing, the callback starts the rocking. That is a
    // tween of its own because it loops without end, and a sequence could not finish such a step.
    tweens.sequence(picture)
        .appendInterval(0.1f)
        .append(tweens.scale(picture, glm::vec3(1.f), 0.3f).ease(engine::Ease::InOutBack))
        .appendCallback([&world, rocked = engine::Handle<engine::GameObject>(picture)] {
            // The picture may be gone by now, so the handle is checked first. The new tween is not
            // part of the sequence and needs its own real-time setting.
            if (engine::GameObject* p = rocked.get())
                tweensOf(world)
                    .localRotate(p, {0.f, 0.f, 20.f}, 0.3f)
                    .ease(engine::Ease::Linear)
                    .loops(-1, engine::LoopType::Yoyo)
                    .timeStream(engine::TimeStream::Real);
        })
        .timeStream(engine::TimeStream::Real);
}

void showCloseLater(engine::World& world, engine::Button& closeBtn, float delay, float grow) {
    engine::GameObject& object = closeBtn.gameObject();
    object.setActive(true);
    // Active at once but too small to see until the delay is over. With delay 2 and grow 0.5 it
    // has its full size after 2.5 seconds.
    object.transform().setLocalScale(glm::vec3(0.f));
    tweensOf(world)
        .scale(&object, glm::vec3(1.f), grow)
        .delay(delay)
        .ease(engine::Ease::OutBounce)
        .timeStream(engine::TimeStream::Real);
}

void requestTapVideo(engine::World& world, std::string_view operation,
                     std::function<void()> beforeTip) {
    treeOf(world).log().info("请求视频，需要制定类型 JOperate.LBR或JOperate.RP");
    // The callback holds the world and beforeTip but no panel. Whatever beforeTip captures must
    // still be valid when the video ends.
    ClientIdeSystem::Control(world, ClientIde::Video, operation, Test::No,
                             [&world, beforeTip = std::move(beforeTip)](bool watched) {
                                 // An unwatched video pays nothing and leaves the time scale as it
                                 // was.
                                 if (!watched) return;
                                 treeOf(world).log().info("获得道具");
                                 getReward(world, beforeTip);
                             });
}

void endTapGame(engine::World& world, std::string_view starterTag) {
    if (engine::GameObject* starter = treeOf(world).findWithTag(starterTag))
        treeOf(world).destroy(starter);
    // Done even when no starter was found.
    treeOf(world).time().setTimeScale(1.f);
}

void tapFeedback(engine::World& world) {
    AdShow::AdVibShort(world);
    playSound(world, kTapRewardSound);
}

}  // namespace game
