#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host.hpp"
#include "engine/log/log.hpp"
#include "game/bridge/client_ide_message.hpp"
#include "support/test_world.hpp"

namespace bridge_test {

struct Sent {
    std::string name, parameter;
    bool operator==(const Sent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Sent& s) {
    return out << s.name << "(" << s.parameter << ")";
}

// Every message the game sends to the host, in order.
class HostRecorder : public engine::HostInterface {
public:
    void call(std::string_view method, std::string_view argument) override {
        sent.push_back({std::string(method), std::string(argument)});
    }
    std::vector<Sent> sent;
};

// A world with a recording host; the receiver is made on demand, as a scene
// object named like the one in content, so host calls reach it by name.
class BridgeTest : public ::testing::Test {
protected:
    explicit BridgeTest(std::string systemLanguage = "en")
        : world(engine::WorldOptions{.systemLanguage = std::move(systemLanguage)}) {
        world.setHost(&host);
    }

    game::ClientIdeMessage* addReceiver() {
        return world.createObject("ClientIdeMessage")->addComponent<game::ClientIdeMessage>();
    }

    // A host call, delivered at the start of the next frame.
    void hostCalls(std::string method, std::string argument) {
        world.hostCalls().post({"ClientIdeMessage", std::move(method), std::move(argument)});
        world.tick(1.0 / 60);
    }

    support::TestWorld world;
    HostRecorder host;
    engine::MemoryLogSink logged{world.log()};
};

}  // namespace bridge_test
