/*
 * Reports the install referrer and the player's e-mail to the addresses in the service settings,
 * each with a web request awaited in a routine. The referrer's progress is kept in the settings
 * store: absent at first, then the referrer itself while it waits, then "yes" once a request has
 * succeeded. myreferrer raises processingRef and reportReferrer lowers it when the answer is in.
 */
#include <string>

#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/routine.hpp"
#include "engine/web/web_awaiter.hpp"
#include "engine/world/world_access.hpp"
#include "game/services/game_configs.hpp"
#include "game/services/report_urls.hpp"
#include "game/services/service_settings.hpp"
#include "game/services/values.hpp"
#include "game/services/zada_rudozez2015.hpp"

namespace game {

namespace {

constexpr const char* kSentRef = "sentref";  // the referrer waiting to be reported, then "yes"

}  // namespace

// One report at a time; a message that reports nothing leaves the guard up for
// the rest of the run.
void ZadaRudozez2015::myreferrer(std::string_view ref) {
    if (processingRef) return;
    processingRef = true;
    auto& store = settingsOf(world());
    std::string sent = store.getString(kSentRef, "no");
    if (sent == "yes") return;
    if (characterCount(ref) >= 3) {
        state().myrefff = std::string(ref);
        // Stored before the request starts, so a referrer whose report fails or is cut short can
        // be sent by a later call.
        store.setString(kSentRef, ref);
        store.flush();
        startRoutine(reportReferrer(std::string(ref)));
    } else if (characterCount(sent) >= 4) {
        // No usable referrer came this time, so one left waiting earlier is sent again. The
        // default "no" has two characters and does not pass the test.
        startRoutine(reportReferrer(sent));
    }
}

// The text is taken by value because the routine goes on after its caller has returned.
engine::Routine ZadaRudozez2015::reportReferrer(std::string referrer) {
    std::string url = referrerReportUrl(ServiceSettings::of(world()).downloadTracking, referrer,
                                        gameConfigs::statics(world()).gamePackageID);
    engine::WebResult result = co_await engine::webGet(webOf(world()), url);
    // Lowered on success and failure alike, so a failed report can be tried again in the same run.
    processingRef = false;
    if (result.ok) {
        settingsOf(world()).setString(kSentRef, "yes");
        settingsOf(world()).flush();
        log().info("referrer reported: " + referrer);
    } else {
        log().warning("referrer report failed: " + result.error);
    }
}

void ZadaRudozez2015::OnEmail(std::string_view mail) {
    if (mail == "no") {
        log().info("no e-mail given");
        return;
    }
    log().info("e-mail: " + std::string(mail));
    startRoutine(reportEmail(std::string(mail)));
}

engine::Routine ZadaRudozez2015::reportEmail(std::string mail) {
    gameConfigs* facade = gameConfigs::mee(world());
    // Without a facade the report carries the id 0.
    std::string url = emailReportUrl(ServiceSettings::of(world()).emailCollection, mail,
                                     facade ? facade->gameXML_ID : 0);
    engine::WebResult result = co_await engine::webGet(webOf(world()), url);
    if (result.ok) log().info("e-mail reported");
}

}  // namespace game
