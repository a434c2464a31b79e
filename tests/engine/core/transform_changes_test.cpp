#include <gtest/gtest.h>

#include <functional>

#include "engine/world/world.hpp"

using namespace engine;

namespace {

struct Tree {
    World world;
    GameObject* parent = world.createObject("parent");
    GameObject* child = world.createObject("child", parent);
    GameObject* other = world.createObject("other");
    std::uint64_t now() { return world.service<TransformClock>().now; }
};

TEST(TransformChanges, EveryChangeTakesTheNextCountAndOnlyThere) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"local position",
         [](Tree& t) {
             t.child->transform().setLocalPosition({1, 2, 3});
         }},
        {"local rotation",
         [](Tree& t) {
             t.child->transform().setLocalRotation(quatFromEuler({0, 30, 0}));
         }},
        {"local scale",
         [](Tree& t) {
             t.child->transform().setLocalScale({2, 2, 2});
         }},
        {"local angles",
         [](Tree& t) {
             t.child->transform().setLocalEulerAngles({0, 0, 10});
         }},
        {"world position",
         [](Tree& t) {
             t.child->transform().setPosition({5, 0, 0});
         }},
        {"world rotation",
         [](Tree& t) {
             t.child->transform().setRotation(quatFromEuler({10, 0, 0}));
         }},
        {"world angles",
         [](Tree& t) {
             t.child->transform().setEulerAngles({0, 90, 0});
         }},
        {"translate",
         [](Tree& t) {
             t.child->transform().translate({0, 1, 0});
         }},
        {"rotate",
         [](Tree& t) {
             t.child->transform().rotate({0, 45, 0});
         }},
        {"look at",
         [](Tree& t) {
             t.child->transform().lookAt({3, 0, 3});
         }},
        {"new parent", [](Tree& t) { t.child->setParent(t.other); }},
        {"to the root, kept in place", [](Tree& t) { t.child->setParent(nullptr, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t;
        std::uint64_t before = t.now();
        std::uint64_t parentAt = t.parent->transform().changedAt();
        std::uint64_t otherAt = t.other->transform().changedAt();
        ASSERT_LE(t.child->transform().changedAt(), before);

        c.change(t);
        EXPECT_GT(t.now(), before);
        EXPECT_GT(t.child->transform().changedAt(), before);
        EXPECT_LE(t.child->transform().changedAt(), t.now());
        EXPECT_EQ(t.parent->transform().changedAt(), parentAt);
        EXPECT_EQ(t.other->transform().changedAt(), otherAt);
    }
}

TEST(TransformChanges, ReadingAndMovesThatDoNothingLeaveTheCount) {
    Tree t;
    t.child->transform().setLocalPosition({1, 0, 0});
    std::uint64_t before = t.now();
    const Transform& child = t.child->transform();
    (void)child.position();
    (void)child.rotation();
    (void)child.eulerAngles();
    (void)child.lossyScale();
    (void)child.localToWorld();
    (void)child.transformPoint({1, 1, 1});
    t.child->setParent(t.parent);  // already there
    t.parent->setParent(t.child);  // would make a loop: refused
    EXPECT_EQ(t.now(), before);
}

TEST(TransformChanges, EachGameInstanceCountsItsOwn) {
    Tree a, b;
    std::uint64_t bBefore = b.now();
    for (int i = 0; i < 5; ++i) a.child->transform().translate({1, 0, 0});
    EXPECT_EQ(b.now(), bBefore);
    EXPECT_GE(a.now(), 5u);
}

}  // namespace
