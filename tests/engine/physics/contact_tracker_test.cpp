/*
 * Feeds an engine::ContactTracker hand-made touches and checks which start and end events come
 * out. The fixture makes four colliders, and touch() describes a pair of them at a chosen
 * distance, so no physics step decides the outcome. A test passes update() the touches of one step
 * and the serials of colliders that changed, then reads the result through events(). The tracker
 * remembers pairs from one update to the next, so the order of the updates is part of what is
 * tested.
 */
#include "engine/physics/contact_tracker.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "support/test_world.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Colliders numbered from 1, which stands for their serial too.
class ContactTrackerTest : public ::testing::Test {
protected:
    ContactTrackerTest() {
        for (int i = 1; i <= 4; ++i) {
            engine::GameObject* o = world.createObject(std::to_string(i));
            o->transform().setPosition({float(i) * 100, 0, 0});  // apart: no physics of their own
            colliders.push_back(o->addComponent<engine::BoxCollider>());
        }
    }
    // Takes the 1-based numbers, so collider n sits at index n - 1 and has serial n. By default
    // the pair is a trigger pair that is not fixed.
    engine::Touch touch(int a, int b, float distance, bool trigger = true, bool fixed = false) {
        return {.a = colliders[std::size_t(a - 1)],
                .b = colliders[std::size_t(b - 1)],
                .serialA = std::uint64_t(a),
                .serialB = std::uint64_t(b),
                .trigger = trigger,
                .fixed = fixed,
                .distance = distance,
                .contacts = contacts,
                .relativeVelocity = {0, -3, 0}};
    }
    // "enter 1 2", "exit 1 2", "hit 1 2"
    std::vector<std::string> events() {
        // Taking the events empties the tracker's queue: updates made since the last call are
        // reported together, and a second call straight after gives nothing.
        std::vector<std::string> lines;
        for (const engine::ContactEvent& e : tracker.takeEvents()) {
            const char* kind = e.kind == engine::ContactEvent::Kind::TriggerEnter  ? "enter"
                               : e.kind == engine::ContactEvent::Kind::TriggerExit ? "exit"
                                                                                   : "hit";
            lines.push_back(std::string(kind) + " " + e.a->gameObject().name() + " " +
                            e.b->gameObject().name());
        }
        return lines;
    }

    support::TestWorld world;
    std::vector<engine::BoxCollider*> colliders;
    std::vector<engine::ContactPoint> contacts{{{1, 2, 3}, {0, 1, 0}, -0.01f}};
    engine::ContactTracker tracker;
};

TEST_F(ContactTrackerTest, PairsStartWithinTouchingDistanceAndEndOnceWellApart) {
    struct Step {
        float distance;  // of the trigger pair 1-2 and the solid pair 3-4
        std::vector<std::string> events;
    };
    // One tracker sees all the steps. A pair starts at 0.0005 but not at 0.01, yet once started it
    // lasts through 0.015 and ends at 0.025. The second "hit 3 4" shows that the solid pair did
    // end there, since a lasting pair reports nothing.
    for (const Step& s : std::vector<Step>{
             {0.01f, {}},  // near, not touching
             {0.0005f, {"enter 1 2", "hit 3 4"}},
             {0.015f, {}},  // parted a little: a resting contact does not flicker
             {-0.2f, {}},
             {0.025f, {"exit 1 2"}},  // solids end without a word
             {0.0f, {"enter 1 2", "hit 3 4"}},
         }) {
        SCOPED_TRACE(s.distance);
        tracker.update({touch(1, 2, s.distance), touch(3, 4, s.distance, false)}, {});
        EXPECT_EQ(events(), s.events);
    }
}

TEST_F(ContactTrackerTest, ACollisionCarriesItsContactsAndSpeed) {
    tracker.update({touch(1, 2, -0.01f, false)}, {});
    std::vector<engine::ContactEvent> happened = tracker.takeEvents();
    // Stops the test before happened[0] is read from an empty list.
    ASSERT_EQ(happened.size(), 1u);
    EXPECT_EQ(happened[0].kind, engine::ContactEvent::Kind::CollisionEnter);
    EXPECT_EQ(happened[0].relativeVelocity, glm::vec3(0, -3, 0));
    ASSERT_EQ(happened[0].contacts.size(), 1u);
    EXPECT_EQ(happened[0].contacts[0].point, glm::vec3(1, 2, 3));
}

TEST_F(ContactTrackerTest, EndsComeBeforeStartsEachInPairOrder) {
    tracker.update({touch(1, 2, 0), touch(1, 3, 0)}, {});
    ASSERT_THAT(events(), ElementsAre("enter 1 2", "enter 1 3"));
    // Neither old pair is among the new touches, so both end in the same update that starts two
    // others.
    tracker.update({touch(1, 4, 0), touch(2, 3, 0)}, {});
    EXPECT_THAT(events(), ElementsAre("exit 1 2", "exit 1 3", "enter 1 4", "enter 2 3"));
}

TEST_F(ContactTrackerTest, FixedPairsStandWithoutTouchesUntilEitherSideChanges) {
    tracker.update({touch(1, 2, 0, true, true), touch(1, 3, 0)}, {});
    ASSERT_THAT(events(), ElementsAre("enter 1 2", "enter 1 3"));
    const std::uint64_t other[] = {4};
    // 4 belongs to neither pair, so the fixed pair 1-2 outlives three updates without touches,
    // while 1-3 ends at the first and is reported once.
    for (int i = 0; i < 3; ++i) tracker.update({}, other);
    EXPECT_THAT(events(), ElementsAre("exit 1 3"));  // 1-3 moves with a body: it needs touches

    // Now 2, a side of the pair 1-2, is listed as changed and no touch renews the pair, so it
    // ends.
    const std::uint64_t second[] = {2, 4};
    tracker.update({}, second);
    EXPECT_THAT(events(), ElementsAre("exit 1 2"));

    // A touch says whether a pair is still fixed.
    tracker.update({touch(1, 2, 0, true, true)}, {});
    // The pair goes on without a new event but loses its fixed mark, so the empty update that
    // follows ends it.
    tracker.update({touch(1, 2, 0, true, false)}, {});
    tracker.update({}, {});
    EXPECT_THAT(events(), ElementsAre("enter 1 2", "exit 1 2"));
}

TEST_F(ContactTrackerTest, ForgottenCollidersEndTheirPairsWithoutAWord) {
    tracker.update({touch(1, 2, 0, true, true), touch(2, 3, 0), touch(3, 4, 0)}, {});
    events();
    // Drops 1-2, though fixed, and 2-3. The pair 3-4 does not involve 2 and stands.
    tracker.forget(2);
    tracker.update({touch(3, 4, 0)}, {});
    EXPECT_THAT(events(), IsEmpty());
    // The forgotten pairs start afresh, while 3-4 never ended and so adds no event.
    tracker.update({touch(1, 2, 0), touch(2, 3, 0), touch(3, 4, 0)}, {});
    EXPECT_THAT(events(), ElementsAre("enter 1 2", "enter 2 3"));
}

}  // namespace
