/*
 * Holds the sign-in state, the service ids and a list of counters saved as comma-separated text.
 * The Statics constructor takes the ids from ServiceSettings; start loads the saved counters, or
 * saves the present ones when none can be read; the two event methods set isSignG. storedIntArray
 * and readStoredIntArray must stay each other's inverse, or saved counters are lost.
 */
#include "game/services/gs_config.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/services/service_settings.hpp"
#include "game/services/values.hpp"

namespace game {

void GSConfig::describe(engine::ClassBuilder<GSConfig>& c) {
    c.method("authenticationSucceededEvent", &GSConfig::authenticationSucceededEvent)
        .method("HandleAuthenticationFailedEvent", &GSConfig::HandleAuthenticationFailedEvent);
}

GSConfig::Statics::Statics(engine::World& world) {
    const auto& ids = ServiceSettings::of(world).gameServices;
    LeaderBoardID = ids.leaderboard;
    // The settings must hold at least five achievement ids, in the order of ACH_1 to ACH_5.
    ACH_1 = ids.achievements[0];
    ACH_2 = ids.achievements[1];
    ACH_3 = ids.achievements[2];
    ACH_4 = ids.achievements[3];
    ACH_5 = ids.achievements[4];
}

GSConfig::Statics& GSConfig::statics(engine::World& world) {
    return treeOf(world).service<Statics>();
}

void GSConfig::awake() {
    statics(world()).obj = this;
}

void GSConfig::start() {
    Statics& s = statics(world());
    log().info(std::to_string(s.objCollectList.size()));
    auto& store = settingsOf(world());
    std::vector<int> stored = readStoredIntArray(store.getString(kCountersKey, ""));
    // Empty means that nothing was stored or that the text could not be read. In both cases the
    // present list is written over it.
    if (!stored.empty()) {
        s.objCollectList = std::move(stored);
    } else {
        store.setString(kCountersKey, storedIntArray(s.objCollectList));
        store.flush();
    }
}

void GSConfig::authenticationSucceededEvent(std::string_view) {
    statics(world()).isSignG = true;
}

void GSConfig::HandleAuthenticationFailedEvent(std::string_view) {
    log().info("Sign in failed GPG");
    statics(world()).isSignG = false;
}

// {3, 0, 12} becomes "3,0,12". An empty list becomes "", which reads back as an empty list.
std::string storedIntArray(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

std::vector<int> readStoredIntArray(std::string_view text) {
    std::vector<int> values;
    if (text.empty()) return values;
    for (std::string_view piece : split(text, ',')) {
        std::optional<int> value = decimalInteger(piece);
        // One bad piece drops the whole list: "3,x,12" gives no values, since {3, 12} would move
        // the last counter to another position.
        if (!value) return {};
        values.push_back(*value);
    }
    return values;
}

}  // namespace game
