/*
 * Checks that the set, get and delete commands work on a store that outlives a run. Each run() is
 * a start of its own, so a value seen in a later run must have been kept in the data folder. No
 * script advances time, which shows that these commands need no running scene.
 */
#include <gtest/gtest.h>

#include "headless_fixture.hpp"

namespace {

using fixture::Json;

class StoreTest : public fixture::HeadlessTest {
protected:
    std::vector<Json> values(const fixture::RunResult& run) {
        std::vector<Json> found;
        // Taken by copy, because the time and type are erased to leave just key and value for
        // comparison.
        for (auto l : run.ofType("value")) {
            l.erase("t");
            l.erase("type");
            found.push_back(l);
        }
        return found;
    }
};

TEST_F(StoreTest, SetValuesLastAcrossRunsUntilDeleted) {
    auto first =
        run("set int Brawns 5\nset float Speed 1.5\nset string Name \"李 雷\"\nset int Gone 1\n");
    ASSERT_EQ(first.status, 0);
    // A successful set prints nothing.
    EXPECT_TRUE(first.lines.empty());

    // Keys that were never set read as 0, 0.0 or an empty text, by the type asked for, and are not
    // errors.
    auto second =
        run("get int Brawns\nget float Speed\nget string Name\nget int Missing\nget float Missing\n"
            "get string Missing\nget string Brawns\ndelete Gone\nget int Gone\n");
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(values(second),
              (std::vector<Json>{
                  {{"key", "Brawns"}, {"value", 5}},
                  {{"key", "Speed"}, {"value", 1.5}},
                  {{"key", "Name"}, {"value", "李 雷"}},
                  {{"key", "Missing"}, {"value", 0}},
                  {{"key", "Missing"}, {"value", 0.0}},
                  {{"key", "Missing"}, {"value", ""}},
                  {{"key", "Brawns"}, {"value", ""}},  // another type reads as the default
                  {{"key", "Gone"}, {"value", 0}},
              }));
}

TEST_F(StoreTest, DeleteIsDurable) {
    run("set int Gone 1\n");
    // Deleting a key that does not exist is no error either, so the status stays 0.
    auto deleted = run("delete Gone\ndelete NeverThere\n");
    EXPECT_EQ(deleted.status, 0);
    // Gone was stored as 1, so reading 0 in a third run means the deletion itself was saved.
    auto after = run("get int Gone\n");
    EXPECT_EQ(values(after), (std::vector<Json>{{{"key", "Gone"}, {"value", 0}}}));
}

}  // namespace
