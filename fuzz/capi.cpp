// The C interface as a host drives it: calls with any texts, input, reads and time
// passing. A line "+" advances a tenth of a second; "@<TAB>what<TAB>argument" is a host
// action (down/move/up "X Y", touch/touchmove/touchup "ID X Y", touchcancel ID, key/keyup
// NAME, axis "NAME VALUE", size "W H", pause, resume, scene, panels, value KEY, rect
// SELECTOR, audio "COUNT RATE"); any other line is a call (see fuzz_support.hpp).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

// Reads into a buffer as small as the argument's length says, to meet the size checks.
void hostAction(cm_game* g, const std::string& what, const std::string& argument) {
    float x = 0, y = 0;
    char name[64] = "";
    std::sscanf(argument.c_str(), "%f %f", &x, &y);
    std::vector<char> buffer(argument.size() % 64);
    size_t length = 0;
    if (what == "down") cm_game_pointer_down(g, x, y);
    if (what == "move") cm_game_pointer_move(g, x, y);
    if (what == "up") cm_game_pointer_up(g, x, y);
    long long id = 0;
    float tx = 0, ty = 0;
    std::sscanf(argument.c_str(), "%lld %f %f", &id, &tx, &ty);
    if (what == "touch") cm_game_touch_down(g, id, tx, ty);
    if (what == "touchmove") cm_game_touch_move(g, id, tx, ty);
    if (what == "touchup") cm_game_touch_up(g, id, tx, ty);
    if (what == "touchcancel") cm_game_touch_cancel(g, id);
    if (what == "key" || what == "keyup") cm_game_key(g, argument.c_str(), what == "key");
    if (what == "axis" && std::sscanf(argument.c_str(), "%63s %f", name, &x) == 2)
        cm_game_axis(g, name, x);
    if (what == "size") cm_game_set_screen_size(g, int(x), int(y));
    if (what == "pause") cm_game_pause(g);
    if (what == "resume") cm_game_resume(g);
    if (what == "scene") cm_game_scene(g, buffer.data(), buffer.size(), &length);
    if (what == "panels") cm_game_panels(g, buffer.data(), buffer.size(), &length);
    if (what == "value")
        cm_game_stored_value(g, argument.c_str(), buffer.data(), buffer.size(), &length);
    if (what == "audio") {
        // The count and rate come from the argument, the frames fit the count.
        auto whole = [](float v, float top) {
            return std::isfinite(v) ? int(std::clamp(v, -1.f, top)) : 0;
        };
        int count = whole(x, 4096), rate = whole(y, 400000);
        std::vector<std::int16_t> frames(std::size_t(std::max(count, 0)) * 2);
        cm_game_audio(g, frames.empty() ? nullptr : frames.data(), count, rate);
    }
    if (what == "rect") {
        float width = 0, height = 0;
        cm_game_object_rect(g, argument.c_str(), &x, &y, &width, &height);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cm_game* g = game();
    for (const auto& call : fuzz::calls(fuzz::text(data, size), "ClientIdeMessage")) {
        if (call.method == "+" && !call.argument) {
            cm_game_advance(g, 0.1);
            continue;
        }
        if (call.object == "@") {
            hostAction(g, call.method, call.argument.value_or(""));
            continue;
        }
        cm_game_call(g, call.object.c_str(), call.method.c_str(),
                     call.argument ? call.argument->c_str() : nullptr);
    }
    cm_game_resume(g);  // the next input starts from a running game
    cm_game_advance(g, 1.0 / 60);
    return 0;
}
