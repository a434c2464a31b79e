/*
 * Hands the walking character and the falling one to the engine's registry together.
 */
#include "kit/character/register_character.hpp"

#include "engine/core/class_info.hpp"
#include "kit/character/falls.hpp"
#include "kit/character/third_person_character.hpp"

namespace kit {

void registerCharacterComponents() {
    engine::registerComponents<ThirdPersonCharacter, Falls>();
}

}  // namespace kit
