/*
 * Checks a read-only JSON document against the nlohmann value it was copied from. A document is
 * built from one shared sample, its root view is walked member by member, and converting a view
 * back to nlohmann JSON gives the value to compare with. The tests also move a document while a
 * view into it is held, and erase members at the root.
 */
#include "engine/core/json_document.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// Holds the awkward cases on purpose: an integer of 2^64 - 1 that no signed type can hold, a
// string with a NUL inside, and an empty list and an empty object.
const json kValue = json::parse(R"({
    "name": "Depot",
    "children": [{"name": "Door", "position": [1, -2, 0.5]}, [], {}, "a\u0000b"],
    "coins": 18446744073709551615,
    "debt": -7,
    "open": true,
    "none": null
})");

TEST(JsonDocument, AViewReadsTheValueItWasMadeFrom) {
    const JsonDocument document = JsonDocument::from(kValue);
    const JsonView root = document.root();
    EXPECT_EQ(root.toJson(), kValue);

    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root.size(), 6u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : root.members()) keys.emplace_back(key);
    // nlohmann keeps object keys sorted, so the members come in alphabetical order and not as
    // written above.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"children", "coins", "debt", "name", "none", "open"}));

    const JsonView children = *root.find("children");
    ASSERT_TRUE(children.is_array());
    EXPECT_EQ(children.size(), 4u);
    EXPECT_EQ(std::distance(children.begin(), children.end()), 4);
    const JsonView position = *children[0].find("position");
    EXPECT_EQ(position[1].number<int>(), -2);
    EXPECT_EQ(position[2].number<double>(), 0.5);
    EXPECT_TRUE(position[2].is_number() && !position[2].is_number_integer());
    EXPECT_TRUE(children[1].is_array() && children[1].size() == 0);
    EXPECT_TRUE(children[2].is_object() &&
                children[2].members().begin() == children[2].members().end());
    // The length is given because a plain literal would end at the NUL and compare as "a".
    EXPECT_EQ(children[3].string(), std::string_view("a\0b", 3));

    EXPECT_TRUE(root.find("coins")->is_number_unsigned());
    EXPECT_EQ(root.find("coins")->number<std::uint64_t>(), 18446744073709551615u);
    EXPECT_TRUE(root.find("debt")->is_number_integer() && !root.find("debt")->is_number_unsigned());
    EXPECT_TRUE(root.find("open")->boolean());
    EXPECT_TRUE(root.find("none")->is_null());
    EXPECT_FALSE(root.find("missing"));
    // What is no object has no members, and what is no list no elements.
    EXPECT_FALSE(position.find("0"));
    EXPECT_EQ(root.find("name")->begin(), root.find("name")->end());
}

TEST(JsonDocument, AViewOutlivesTheMoveOfItsDocument) {
    JsonDocument document = JsonDocument::from(kValue);
    // Taken before the move, so it passes only if views refer to storage that travels with the
    // document.
    const JsonView children = *document.root().find("children");
    const JsonDocument moved = std::move(document);
    EXPECT_EQ(children.toJson(), kValue["children"]);
    EXPECT_EQ(moved.root().toJson(), kValue);
}

TEST(JsonDocument, ARootMemberIsErasedWithAllItHolds) {
    for (const char* key : {"children", "coins", "open", "missing"}) {
        SCOPED_TRACE(key);
        JsonDocument document = JsonDocument::from(kValue);
        document.eraseRootMember(key);
        json expected = kValue;
        expected.erase(key);
        EXPECT_EQ(document.root().toJson(), expected);
    }
    // A list has no named members, so "1" must not be read as an index.
    JsonDocument list = JsonDocument::from(json::array({1, 2}));
    list.eraseRootMember("1");
    EXPECT_EQ(list.root().toJson(), json::array({1, 2}));
}

}  // namespace
}  // namespace engine
