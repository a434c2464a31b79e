/*
 * Checks that equal seeds give equal sequences, and that integer ranges exclude their upper bound.
 */
#include <gtest/gtest.h>

#include "engine/random/random.hpp"

using engine::Random;

TEST(Random, ASeedRepeatsAndRangesHoldTheirBounds) {
    Random a(42), b(42), c(43);
    std::vector<int> seqA, seqB, seqC;
    for (int i = 0; i < 100; ++i) {
        seqA.push_back(a.range(0, 10));
        seqB.push_back(b.range(0, 10));
        seqC.push_back(c.range(0, 10));
    }
    EXPECT_EQ(seqA, seqB);
    EXPECT_NE(seqA, seqC);
    std::array<int, 10> seen{};
    for (int i = 0; i < 10000; ++i) {
        int v = a.range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ++seen[std::size_t(v)];
        float f = a.range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    // Ten values over 10000 draws average 1000 each, so 800 leaves room for chance.
    for (int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(a.range(5, 5), 5);
    // An empty or reversed range yields its lower bound.
    EXPECT_EQ(a.range(5, 2), 5);
    // This span exceeds what a 32-bit int can hold.
    EXPECT_EQ(a.range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}
