/*
 * Raises a tap count kept in the settings store by one, then shows, logs and sends the host that
 * same number.
 */
#include "app/demo/demo_counter.hpp"

#include "engine/core/world.hpp"
#include "engine/settings/settings_store.hpp"

namespace app {

void DemoCounter::increment() {
    auto& store = world().settings();
    int count = store.getInt("DemoTaps") + 1;
    store.setInt("DemoTaps", count);
    std::string text = std::to_string(count);
    if (label) label->text = "Taps: " + text;
    log().info("demo: " + text + " taps");
    world().host().call(message, text);
}

}  // namespace app
