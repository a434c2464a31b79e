#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/log/log.hpp"

namespace game {

// Button wiring hands every argument over as text: "1", "-0.5", "true", "0".
std::optional<float> parseFloat(std::string_view text);
std::optional<bool> parseBool(std::string_view text);

// A named method for ClassBuilder::call that reads its text as a number (or a
// truth value) and hands it to `handler`; a text that is neither is logged
// and the call skipped.
template <class T>
auto floatArgument(void (T::*handler)(float)) {
    return [handler](T& self, std::string_view text) {
        if (std::optional<float> value = parseFloat(text))
            (self.*handler)(*value);
        else
            self.log().warning(self.className() + ": \"" + std::string(text) +
                               "\" is not a number");
    };
}

template <class T>
auto boolArgument(void (T::*handler)(bool)) {
    return [handler](T& self, std::string_view text) {
        if (std::optional<bool> value = parseBool(text))
            (self.*handler)(*value);
        else
            self.log().warning(self.className() + ": \"" + std::string(text) +
                               "\" is neither true nor false");
    };
}

}  // namespace game
