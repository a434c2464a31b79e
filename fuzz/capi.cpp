// The C interface as a host drives it: calls with any texts, and time passing. A line
// "+" advances a tenth of a second; any other line is a call (see fuzz_text.hpp).
#include <filesystem>
#include <string>

#include "citymissions.h"
#include "fuzz_support.hpp"

namespace {

void ignore(void*, const char*, const char*) {}

cm_game* game() {
    static cm_game* made = [] {
        auto folder = fuzz::scratchFolder("capi");
        cm_game* g = cm_game_create_with_content(folder.c_str(), GAME_CONTENT);
        if (!g) __builtin_trap();
        cm_game_set_message_handler(g, ignore, nullptr);
        cm_game_advance(g, 2.0);
        return g;
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cm_game* g = game();
    for (const auto& call : fuzz::calls(fuzz::text(data, size), "ClientIdeMessage")) {
        if (call.method == "+" && !call.argument) {
            cm_game_advance(g, 0.1);
            continue;
        }
        cm_game_call(g, call.object.c_str(), call.method.c_str(),
                     call.argument ? call.argument->c_str() : nullptr);
    }
    cm_game_advance(g, 1.0 / 60);
    return 0;
}
