/*
 * Checks the list of changed transforms that a world's TransformClock keeps. Each test builds a
 * small tree of objects with an empty list, changes something and reads which transforms were
 * listed, and whether as moved or as reshaped. The list grows until clearChanged is called, which
 * also resets the marks on the transforms themselves. Reads and refused moves must leave it alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/test_world.hpp"

using namespace engine;

namespace {

// The members are set up in the order written: the world has to come first, since the objects and
// the clock are taken from it.
struct Tree {
    support::TestWorld world;
    GameObject* parent = world.createObject("parent");
    GameObject* child = world.createObject("child", parent);
    GameObject* other = world.createObject("other");
    TransformClock& clock = world.service<TransformClock>();
    // New objects are listed as changed, so without this each test would begin with three entries.
    Tree() { clock.clearChanged(); }
    // Returns a copy in listing order, with the null entries of destroyed transforms still in it.
    std::vector<Transform*> listed() const {
        return {clock.changed().begin(), clock.changed().end()};
    }
};

TEST(TransformChanges, EveryChangeListsTheTransformOnceAndOnlyIt) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
        bool reshaped = false;  // scaled or given a new parent, rather than moved or turned
    };
    // All of them act on the child alone, so that its parent and the bystander can be checked for
    // marks they should not have.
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
         },
         true},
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
        {"new parent", [](Tree& t) { t.child->setParent(t.other); }, true},
        {"to the root, kept in place", [](Tree& t) { t.child->setParent(nullptr, true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case, so that no mark or parent carries over from the one before.
        Tree t;
        ASSERT_TRUE(t.listed().empty());

        c.change(t);
        // The second call must not add a second entry. For the two parent cases it finds the child
        // already where it should be.
        c.change(t);
        EXPECT_EQ(t.listed(), std::vector<Transform*>{&t.child->transform()});
        EXPECT_TRUE(t.child->transform().listedAsChanged());
        EXPECT_EQ(t.child->transform().listedAsReshaped(), c.reshaped);
        EXPECT_FALSE(t.parent->transform().listedAsChanged());
        EXPECT_FALSE(t.other->transform().listedAsChanged());

        t.clock.clearChanged();
        EXPECT_TRUE(t.listed().empty());
        EXPECT_FALSE(t.child->transform().listedAsChanged());
        EXPECT_FALSE(t.child->transform().listedAsReshaped());
        // Clearing has to reset the transform's own mark too, or this move would be taken as
        // already listed and get lost.
        t.child->transform().translate({0, 0, 1});
        EXPECT_EQ(t.listed().size(), 1u) << "listed again after the list was cleared";
        EXPECT_FALSE(t.child->transform().listedAsReshaped()) << "a move alone";
    }
}

TEST(TransformChanges, ReadingAndMovesThatDoNothingListNothing) {
    Tree t;
    t.child->transform().setLocalPosition({1, 0, 0});
    t.clock.clearChanged();
    // Read through a const reference, so only members that promise not to change the transform can
    // be called.
    const Transform& child = t.child->transform();
    (void)child.position();
    (void)child.rotation();
    (void)child.eulerAngles();
    (void)child.lossyScale();
    (void)child.localToWorld();
    (void)child.transformPoint({1, 1, 1});
    t.child->setParent(t.parent);  // already there
    t.parent->setParent(t.child);  // would make a loop: refused
    EXPECT_TRUE(t.listed().empty());
}

TEST(TransformChanges, EachGameInstanceListsItsOwn) {
    Tree a, b;
    a.child->transform().translate({1, 0, 0});
    // The clock is a service of its world, so a change in one tree must not show up in the other.
    EXPECT_TRUE(b.listed().empty());
    EXPECT_EQ(a.listed().size(), 1u);
}

TEST(TransformChanges, ADestroyedTransformLeavesAGapInTheList) {
    Tree t;
    t.other->transform().translate({1, 0, 0});
    // Listed between the other two, so that its removal shows as a hole in the middle and not as a
    // shorter end.
    t.child->transform().translate({1, 0, 0});
    t.parent->transform().translate({1, 0, 0});
    t.world.destroy(t.child);
    t.world.tick(0.02);  // destruction happens at the end of the frame
    // The entry turns to null and the rest keep their places, so whoever walks the list has to
    // expect nulls. The tick itself did not clear the list.
    EXPECT_EQ(t.listed(),
              (std::vector<Transform*>{&t.other->transform(), nullptr, &t.parent->transform()}));
    GameObject* made = t.world.createObject("made");  // new ones are listed as changed
    EXPECT_EQ(t.listed().back(), &made->transform());
    // A new transform has no earlier shape to rely on, so it counts as reshaped and not merely as
    // moved.
    EXPECT_TRUE(made->transform().listedAsReshaped());
    t.clock.clearChanged();
    EXPECT_TRUE(t.listed().empty());
}

}  // namespace
