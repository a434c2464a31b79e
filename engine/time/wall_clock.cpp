/*
 * Converts between calendar fields, a count of seconds and text, and runs a clock on top. The
 * clock stores only seconds since 1970 in local calendar terms; now() turns them back into fields
 * on demand. No time zone enters the arithmetic, so each day has exactly 86400 seconds.
 */
#include "engine/time/wall_clock.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;

// Rounds down where plain division rounds toward zero: -1 / 86400 gives -1, not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

std::int64_t LocalDateTime::dayNumber() const {
    using namespace std::chrono;
    auto ymd = year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                              std::chrono::day{unsigned(day)}};
    return sys_days{ymd}.time_since_epoch().count();
}

std::int64_t LocalDateTime::secondsSinceEpoch() const {
    // The time fields are not range-checked; an hour of 25 simply carries into the next day.
    return dayNumber() * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::fromSecondsSinceEpoch(std::int64_t seconds) {
    using namespace std::chrono;
    std::int64_t days = floorDiv(seconds, kSecondsPerDay);
    // Never negative thanks to floorDiv: for -1 second, days is -1 and rest is 86399, which is
    // 1969-12-31 23:59:59.
    std::int64_t rest = seconds - days * kSecondsPerDay;
    year_month_day ymd{sys_days{std::chrono::days{days}}};
    LocalDateTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    return t;
}

int LocalDateTime::dayOfWeek() const {
    using namespace std::chrono;
    return int(weekday{sys_days{std::chrono::days{dayNumber()}}}.c_encoding());
}

std::string LocalDateTime::format() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return buffer;
}

std::optional<LocalDateTime> LocalDateTime::parse(std::string_view text) {
    // Exactly "YYYY-MM-DD HH:MM:SS": fixed widths, so no locale can change it.
    if (text.size() != 19) return std::nullopt;
    auto digits = [&](std::size_t at, std::size_t count, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            // Signs and spaces fail here too, so "+1" is not read as a number.
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    LocalDateTime t;
    if (!digits(0, 4, t.year) || text[4] != '-' || !digits(5, 2, t.month) || text[7] != '-' ||
        !digits(8, 2, t.day) || text[10] != ' ' || !digits(11, 2, t.hour) || text[13] != ':' ||
        !digits(14, 2, t.minute) || text[16] != ':' || !digits(17, 2, t.second))
        return std::nullopt;
    using namespace std::chrono;
    year_month_day ymd{std::chrono::year{t.year}, std::chrono::month{unsigned(t.month)},
                       std::chrono::day{unsigned(t.day)}};
    // The widths alone would let 2023-02-29 through; ok() knows month lengths and leap years. A
    // leap second of 60 is refused.
    if (!ymd.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

WallClock::WallClock() {
    set(systemLocalTime());
}

LocalDateTime WallClock::now() const {
    return LocalDateTime::fromSecondsSinceEpoch(nowSeconds());
}

LocalDateTime WallClock::systemLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace engine
