#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The characters of a UTF-8 text, each as the bytes that spell it, so that a
// Chinese line is typed a whole character at a time.
std::vector<std::string_view> utf8Characters(std::string_view text);

// Types `line` into the label: appends one character, waits a frame and then
// `pause` seconds of game time, and so on to the last character. Ends early
// if the label goes.
engine::Routine typeText(engine::Handle<engine::Text> label, std::string line, double pause);

}  // namespace game
