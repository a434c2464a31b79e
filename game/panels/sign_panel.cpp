/*
 * Keeps the sign-in calendar in the settings store as a count of sign-ins, the date of the first
 * one and a state for each day. Refresh works out the current day from that date and the clock,
 * rebuilds the states and sets the markers. Sign and BuSign change one state, pay through
 * GetReward, save the records and end in Refresh. Their button wiring passes through dayArgument,
 * which turns the text into a day and refuses bad ones.
 */
#include "game/panels/sign_panel.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/wall_clock.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/rewarded_video.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/sounds.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

namespace {

constexpr const char* kCount = "checkDayCount";
constexpr const char* kFirstDay = "checkDay";
constexpr const char* kRecord = "CheckInRecord";
constexpr int kLaterMarker = 3, kSignedMarker = 5;  // the sign-today marker is 4, between them

// The first day is kept as its date alone, "YYYY-MM-DD".
std::string shortDate(const engine::LocalDateTime& t) {
    // The first ten characters of format() have to be the date, as fromShortDate adds a time to
    // them and parses the whole.
    return t.format().substr(0, 10);
}

std::optional<engine::LocalDateTime> fromShortDate(const std::string& text) {
    // Text of another length is refused before parsing, and Refresh then keeps the diffDay it had.
    if (text.size() != 10) return std::nullopt;
    return engine::LocalDateTime::parse(text + " 00:00:00");
}

void setMarkers(engine::GameObject& day, bool later, bool today, bool signedIn) {
    const bool on[] = {later, today, signedIn};
    // Child 3 reads on[0], child 4 on[1] and child 5 on[2], so the array must keep the order of
    // the children. A missing child is passed over.
    for (int marker = kLaterMarker; marker <= kSignedMarker; ++marker)
        if (engine::GameObject* m = day.child(marker)) m->setActive(on[marker - kLaterMarker]);
}

// Button wiring hands the day over as text, "1" to "7"; the day's buttons
// click as every button does, after their work.
auto dayArgument(void (SignPanel::*handler)(int)) {
    return [handler](SignPanel& panel, std::string_view text) {
        int day = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), day);
        // The whole text must be a number in range: "3" passes, "3a" stops before its end and "8"
        // is too large, so these two only leave a warning.
        if (error == std::errc() && end == text.data() + text.size() && day >= 1 && day <= 7) {
            (panel.*handler)(day);
            playSound(panel.world(), kButtonSound);
        } else {
            panel.log().warning("SignPanel: \"" + std::string(text) + "\" is not a day");
        }
    };
}

}  // namespace

void SignPanel::describe(engine::ClassBuilder<SignPanel>& c) {
    c.base<BasePanel>()
        .field("closeBtn", &SignPanel::closeBtn)
        .field("checkInButtons", &SignPanel::checkInButtons)
        .field("diffDay", &SignPanel::diffDay)
        .field("signId", &SignPanel::signId)
        .field("rewardDay", &SignPanel::rewardDay)
        .call("Sign", dayArgument(&SignPanel::Sign))
        .call("BuSign", dayArgument(&SignPanel::BuSign))
        .method("Refresh", &SignPanel::Refresh);
}

int SignPanel::rewardOf(int dayIndex) {
    static constexpr std::array<int, 7> kRewards = {200, 400, 600, 700, 900, 1000, 5000};
    // Days count from 0 here: index 6 pays the 5000 of day 7. An index outside the table pays 200
    // instead of reading past it.
    return dayIndex >= 0 && dayIndex < 7 ? kRewards[static_cast<std::size_t>(dayIndex)] : 200;
}

void SignPanel::Init() {
    // Wired once: the calendar is refreshed after each sign-in, the button not.
    onClick(closeBtn, [this] { UIManager::Instance(world()).HidePanel<SignPanel>(); });
    Refresh();
}

void SignPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdOther(world());
}

void SignPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

void SignPanel::Refresh() {
    engine::World& w = world();
    auto& settings = settingsOf(w);
    // Before the first sign-in there is no date to count from, so diffDay keeps its value, 0 by
    // default, and day 1 is current. Later a difference of 3 makes the fourth box current, and one
    // of 10 is cut to 7, an index that no box has.
    if (settings.getInt(kCount, 0) >= 1)
        if (auto first = fromShortDate(settings.getString(kFirstDay, "")))
            diffDay = std::min(AdShow::AdDayDiff(w, *first, clockOf(w).now()), rewardDay);
    log().info(std::to_string(diffDay));

    for (int i = 0; i < 7; ++i) {
        int& state = checkInRecords[static_cast<std::size_t>(i)];
        // Only Signed is taken over from the store; the other two states are worked out from
        // diffDay. With diffDay 2, unsigned days 0 to 2 become NotSigned and days 3 to 6 Later.
        state = settings.getInt(kRecord + std::to_string(i), NotSigned);
        // A day stored as later is today's or missed once its date has come.
        if (state != Signed) state = i > diffDay ? Later : NotSigned;
    }
    for (std::size_t i = 0; i < checkInButtons.size() && i < 7; ++i) {
        engine::GameObject* day = checkInButtons[i].get();
        if (!day) continue;
        int state = checkInRecords[i];
        // A missed day shows none of the three markers, being neither later, nor today, nor
        // signed.
        bool today = static_cast<int>(i) == diffDay;
        if (state == Signed)
            setMarkers(*day, false, false, true);
        else
            setMarkers(*day, state == Later && !today, today, false);
    }
}

void SignPanel::Sign(int id) {
    signId = id - 1;
    auto& settings = settingsOf(world());
    // With a sign-in on record, day 0 means that today is already signed. The test also keeps a
    // negative diffDay, from a clock behind the stored date, away from the array index below.
    if (settings.getInt(kCount, 0) >= 1 && diffDay <= 0) {
        AdShow::AdAlert(world(), "今日已签到!", "Signed in!");
        return;
    }
    // Past the cycle no day is current.
    if (diffDay >= rewardDay) return;
    // With rewardDay at its default of 7, the return above keeps the index at 6 or less, inside
    // the seven records.
    int& today = checkInRecords[static_cast<std::size_t>(diffDay)];
    if (today == Signed) {
        log().info("今日已签到");
    } else {
        today = Signed;
        // Counted after today became Signed, so what remains NotSigned are the missed days. Days
        // still to come are Later and are not counted.
        auto unsigned_ = std::count(checkInRecords.begin(), checkInRecords.end(), NotSigned);
        log().info("今日签到成功，未签到天数为" + std::to_string(unsigned_));
        settings.setInt(kCount, settings.getInt(kCount, 0) + 1);
        // Only the sign-in on day 0 writes the date, since Refresh counts from it. Writing it
        // again on a later day would start the calendar over.
        if (diffDay == 0) settings.setString(kFirstDay, shortDate(clockOf(world()).now()));
        GetReward(diffDay);
    }
    // Saving must come before Refresh, which reads the states back from the store and would
    // otherwise undo today's mark. The flush in there also covers the count and the date.
    saveRecords();
    Refresh();
}

void SignPanel::BuSign(int id) {
    signId = id - 1;
    log().info("补签" + std::to_string(signId));
    // Only a missed day: a signed one is not paid twice, nor a later one early.
    bool missed = signId >= 0 && signId < std::min(diffDay, rewardDay) &&
                  checkInRecords[static_cast<std::size_t>(signId)] == NotSigned;
    // With diffDay 4, only days 0 to 3 that are still NotSigned get past here; today itself goes
    // through Sign.
    if (!missed) return;
    // The day is copied into the callback because another press can change signId while the video
    // runs. The count and the first date stay as they are, so making up a day does not move the
    // cycle.
    rewardedVideo(*this, "sign",
                  [this, day = signId] {
                      checkInRecords[static_cast<std::size_t>(day)] = Signed;
                      GetReward(day);
                      saveRecords();
                      Refresh();
                  },
                  {},
                  {"观看完整视频才能补签成功!",
                   "Only by watching the complete video can the endorsement be successful!"});
}

void SignPanel::GetReward(int today) {
    int coins = rewardOf(today);
    // The menu's coin display follows the wallet.
    BrawnManager::Instance(world()).AddCoins(coins);
    std::string amount = std::to_string(coins);
    AdShow::AdAlert(world(), "恭喜签到获得 " + amount + " 积分奖励!",
                    "Congratulations on signing get " + amount + " coin rewards!");
}

void SignPanel::saveRecords() {
    auto& settings = settingsOf(world());
    for (int i = 0; i < 7; ++i)
        settings.setInt(kRecord + std::to_string(i), checkInRecords[static_cast<std::size_t>(i)]);
    settings.flush();
}

}  // namespace game
