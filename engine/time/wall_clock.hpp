#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time, with no time zone attached.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Whole seconds since 1970-01-01 00:00:00 of the same local calendar.
    std::int64_t secondsSinceEpoch() const;
    static LocalDateTime fromSecondsSinceEpoch(std::int64_t seconds);
    // Days since 1970-01-01 of the date alone.
    std::int64_t dayNumber() const;
    int dayOfWeek() const;  // 0 = Sunday

    // "YYYY-MM-DD HH:MM:SS", independent of the locale.
    std::string format() const;
    static std::optional<LocalDateTime> parse(std::string_view text);

    auto operator<=>(const LocalDateTime&) const = default;
};

// The local wall clock. It advances with real time; tests and the headless
// driver set it and move it.
class WallClock {
public:
    WallClock();  // starts at the system's local time

    LocalDateTime now() const;
    std::int64_t nowSeconds() const { return static_cast<std::int64_t>(seconds_); }
    double nowSecondsExact() const { return seconds_; }  // with the fraction of the second
    void set(const LocalDateTime& time) {
        seconds_ = static_cast<double>(time.secondsSinceEpoch());
    }
    void advance(double seconds) { seconds_ += seconds; }

    static LocalDateTime systemLocalTime();

private:
    double seconds_ = 0;
};

}  // namespace engine
