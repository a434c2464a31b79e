/*
 * Offers content a named operation that throws on purpose; the exception is not caught here and
 * passes to whoever invoked it.
 */
#include "game/services/throw_me_an_exception.hpp"

#include "engine/core/field_codec.hpp"

#include <stdexcept>

namespace game {

void ThrowMeAnException::describe(engine::ClassBuilder<ThrowMeAnException>& c) {
    c.method("CrashForMe", &ThrowMeAnException::CrashForMe);
}

void ThrowMeAnException::CrashForMe() {
    throw std::runtime_error("Button press exception");
}

}  // namespace game
