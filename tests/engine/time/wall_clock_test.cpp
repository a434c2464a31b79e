/*
 * Pins down the accepted text form of a local date and time, the arithmetic on it, and how a
 * world's clock moves. Most checks start from parsed text, and the clock is read back by
 * formatting it.
 */
#include <gtest/gtest.h>

#include "engine/time/wall_clock.hpp"
#include "support/test_world.hpp"

using namespace engine;

TEST(WallClock, FormatsAndParsesOneFixedForm) {
    // 2024 has a 29 February and 2023 has none, so the calendar is checked as well as the digits.
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"2026-12-22 20:03:09", true},  {"2024-02-29 00:00:00", true},
        {"2023-02-29 00:00:00", false}, {"2026-13-01 00:00:00", false},
        {"2026-12-22 24:00:00", false}, {"2026-12-22T20:03:09", false},
        {"2026-12-22 20:03", false},    {"", false},
        {"abcd-ef-gh ij:kl:mn", false},
    };
    for (const auto& c : cases) {
        auto parsed = LocalDateTime::parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->format(), c.text);
        }
    }
}

TEST(WallClock, CountsSecondsAndDaysAcrossMonthsAndYears) {
    auto a = *LocalDateTime::parse("2026-12-31 23:59:00");
    auto b = *LocalDateTime::parse("2027-01-01 00:01:00");
    // One minute up to midnight and one after it give 120 s, while the day number rises by 1.
    EXPECT_EQ(b.secondsSinceEpoch() - a.secondsSinceEpoch(), 120);
    EXPECT_EQ(b.dayNumber() - a.dayNumber(), 1);
    EXPECT_EQ(LocalDateTime::fromSecondsSinceEpoch(a.secondsSinceEpoch()), a);
    // Times before 1970 count downwards from zero.
    EXPECT_EQ(LocalDateTime::parse("1969-12-31 23:59:59")->secondsSinceEpoch(), -1);
    EXPECT_EQ(a.dayOfWeek(), 4);  // a Thursday
}

TEST(WallClock, MovesWithRealTimeAndCanBeSetAndAdvanced) {
    support::TestWorld world(WorldOptions{.now = LocalDateTime::parse("2026-01-01 10:00:00")});
    world.time().setTimeScale(0);
    // 120 ticks of 0.5 s are one real minute, which the clock follows although game time stands
    // still.
    for (int i = 0; i < 120; ++i) world.tick(0.5);
    EXPECT_EQ(world.clock().now().format(), "2026-01-01 10:01:00");
    // 86400 s is one day, so only the date changes.
    world.clock().advance(86400);
    EXPECT_EQ(world.clock().now().format(), "2026-01-02 10:01:00");
    world.clock().set(*LocalDateTime::parse("2030-06-15 12:00:00"));
    EXPECT_EQ(world.clock().now().format(), "2030-06-15 12:00:00");
}
