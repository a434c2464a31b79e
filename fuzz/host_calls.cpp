// The host's callbacks on a booted game: calls on the receiver (or any named object) with
// any text, delivered at the next frame as a host's would be.
#include "app/common/components.hpp"
#include "app/common/session.hpp"
#include "engine/world/world.hpp"
#include "fuzz_support.hpp"

namespace {

// One game for the whole run, booted to the menu once; inputs then play on from there.
engine::World& game() {
    static engine::World* made = [] {
        std::vector<std::string> errors;
        auto* world = new engine::World({.resources = app::loadContent(GAME_CONTENT, errors),
                                         .seed = 1,
                                         .now = engine::LocalDateTime::parse("2024-05-01 12:00:00"),
                                         .systemLanguage = "en"});
        for (int i = 0; i < 120; ++i) world->tick(1.0 / 60);
        return world;
    }();
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::World& world = game();
    for (auto& call : fuzz::calls(fuzz::text(data, size), app::kHostReceiver))
        world.hostCalls().post(
            {std::move(call.object), std::move(call.method), std::move(call.argument)});
    for (int i = 0; i < 3; ++i) world.tick(1.0 / 60);
    return 0;
}
