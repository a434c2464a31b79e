#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"

using engine::Signal;

namespace {

// Listeners that change the list while it is emitted: each emit calls those
// there when it began, and a listener that goes mid-call finishes its call.
TEST(SignalTest, ListenersChangedWhileEmittedFinishTheirCall) {
    struct Case {
        const char* what;
        int listeners;
    };
    for (Case c : {Case{"alone", 1}, Case{"with another", 2}}) {
        SCOPED_TRACE(c.what);
        Signal<int> signal;
        std::vector<std::string> heard;
        Signal<int>::Id self = 0;
        // The state it captures dies with the listener: read after the disconnect.
        auto name = std::make_shared<std::string>("self");
        self = signal.connect([&, name](int n) {
            signal.disconnect(self);
            signal.connect([&](int m) { heard.push_back("late " + std::to_string(m)); });
            heard.push_back(*name + " " + std::to_string(n));
        });
        name.reset();
        if (c.listeners == 2)
            signal.connect([&](int n) { heard.push_back("other " + std::to_string(n)); });

        signal.emit(1);
        signal.emit(2);

        std::vector<std::string> expected = {"self 1"};
        if (c.listeners == 2) expected.push_back("other 1");
        if (c.listeners == 2) expected.push_back("other 2");
        expected.push_back("late 2");
        EXPECT_EQ(heard, expected);
    }
}

TEST(SignalTest, ADisconnectedListenerHearsNoMore) {
    Signal<> signal;
    int calls = 0;
    auto id = signal.connect([&] { ++calls; });
    signal.emit();
    signal.disconnect(id);
    signal.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(signal.empty());
}

}  // namespace
