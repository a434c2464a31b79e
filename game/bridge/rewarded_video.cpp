/*
 * Passes a request for a rewarded video to the host and settles the outcome in a callback that may
 * run much later.
 */
#include "game/bridge/rewarded_video.hpp"

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene.hpp"

#include "game/bridge/ad_show.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"

namespace game {

void rewardedVideo(engine::Component& asker, std::string_view tag, std::function<void()> reward,
                   Alert watched, Alert failed) {
    // The callback keeps a handle, not the reference, since the asker may be destroyed before the
    // answer. The alerts are copied as string views, so their texts must outlive the wait, as
    // literals do.
    ClientIdeSystem::Control(asker.world(), ClientIde::TestVideo, tag,
                             [asker = engine::Handle<engine::Component>(&asker),
                              reward = std::move(reward), watched, failed](bool ok) {
                                 engine::Component* there = asker.get();
                                 if (!there || !there->isActiveAndEnabled() ||
                                     engine::inLeavingScene(there->gameObject()))
                                     return;
                                 // Taken before the reward runs, because the reward may destroy
                                 // the asker; `there` is not used after it.
                                 engine::World& world = there->world();
                                 if (ok && reward) reward();
                                 Alert said = ok ? watched : failed;
                                 if (!said.ch.empty() || !said.en.empty())
                                     AdShow::AdAlert(world, said.ch, said.en);
                             });
}

}  // namespace game
