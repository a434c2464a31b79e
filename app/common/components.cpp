#include "app/common/components.hpp"

#include "game/game_components.hpp"

namespace app {

void registerAllComponents() {
    game::registerComponents();  // and the layers it stands on
}

}  // namespace app
