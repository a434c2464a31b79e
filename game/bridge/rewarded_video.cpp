#include "game/bridge/rewarded_video.hpp"

#include "game/bridge/ad_show.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"

namespace game {

void rewardedVideo(engine::World& world, std::string_view tag, std::function<void()> reward,
                   Alert watched, Alert failed) {
    ClientIdeSystem::Control(world, ClientIde::TestVideo, tag,
                             [&world, reward = std::move(reward), watched, failed](bool ok) {
                                 if (ok && reward) reward();
                                 Alert said = ok ? watched : failed;
                                 AdShow::AdAlert(world, said.ch, said.en);
                             });
}

}  // namespace game
