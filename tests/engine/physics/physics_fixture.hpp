/*
 * Shared ground for the physics tests: it builds objects with colliders and bodies in a test
 * world, advances that world in frames of 1/60 s and writes down the contacts they report. box()
 * and sphere() build on object(), and body() turns the result into a moving body. A test usually
 * sets up its scene, attaches logs with logOn(), calls run() and then looks at transforms, logs or
 * queries through physics(). GoogleTest makes a new fixture for each test, so no scene carries
 * over.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "support/test_world.hpp"

namespace physics_test {

// Writes down the contact hooks it receives: "enter X", "exit X", "hit X",
// into `lines` or wherever `out` points (to outlive the object).
class ContactLog : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override {
        out->push_back("enter " + other.gameObject().name());
    }
    void onTriggerExit(engine::Collider& other) override {
        out->push_back("exit " + other.gameObject().name());
    }
    void onCollisionEnter(const engine::Collision& c) override {
        out->push_back("hit " + c.gameObject->name());
        // Keeps the latest collision only, while the list of lines keeps them all.
        collision = c;
    }
    std::vector<std::string> lines;
    std::vector<std::string>* out = &lines;
    engine::Collision collision;
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // GoogleTest calls this before the first test of each suite built on the fixture, so a program
    // with several such suites calls it several times.
    static void SetUpTestSuite() { engine::registerPhysicsComponents(); }

    engine::GameObject* object(const std::string& name, const glm::vec3& position) {
        engine::GameObject* o = world.createObject(name);
        o->transform().setPosition(position);
        return o;
    }
    engine::GameObject* box(const std::string& name, const glm::vec3& position,
                            const glm::vec3& size, bool trigger = false) {
        engine::GameObject* o = object(name, position);
        auto* c = o->addComponent<engine::BoxCollider>();
        c->setSize(size);
        c->setTrigger(trigger);
        return o;
    }
    engine::GameObject* sphere(const std::string& name, const glm::vec3& position, float radius,
                               bool trigger = false) {
        engine::GameObject* o = object(name, position);
        auto* c = o->addComponent<engine::SphereCollider>();
        c->setRadius(radius);
        c->setTrigger(trigger);
        return o;
    }
    engine::Rigidbody* body(engine::GameObject* o, float mass = 1.f) {
        auto* b = o->addComponent<engine::Rigidbody>();
        b->mass = mass;
        return b;
    }
    // A body of two unit boxes, "Left" and "Right", 2 m either side of its origin.
    engine::Rigidbody* twoPartBody(const std::string& name, const glm::vec3& position) {
        // The parent has no collider of its own; its shape comes from the two children, Left being
        // made first.
        engine::Rigidbody* rb = body(object(name, position));
        for (auto [part, x] : {std::pair{"Left", -2.f}, std::pair{"Right", 2.f}}) {
            engine::GameObject* o = world.createObject(part, &rb->gameObject());
            o->transform().setLocalPosition({x, 0, 0});
            o->addComponent<engine::BoxCollider>();
        }
        return rb;
    }
    ContactLog* logOn(engine::GameObject* o) { return o->addComponent<ContactLog>(); }
    void run(double seconds) {
        // Rounds to whole frames, so 0.5 s is 30 ticks and a quotient just under a whole number
        // does not lose one.
        for (long i = std::lround(seconds / kFrame); i > 0; --i) world.tick(kFrame);
    }
    engine::PhysicsWorld& physics() { return world.physics(); }

    support::TestWorld world;
};

}  // namespace physics_test
