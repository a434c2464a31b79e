// The pictures of the library without a window: there are none.
#include "app/capi/game.hpp"

namespace capi {

struct Pictures {};

void PicturesDeleter::operator()(Pictures* pictures) const {
    delete pictures;
}

}  // namespace capi

extern "C" {

cm_status cm_game_render_gl(cm_game* game) {
    return game ? CM_NO_RENDERER : CM_BAD_ARGUMENT;
}

cm_status cm_game_render_rgba(cm_game* game, unsigned char*, size_t) {
    return game ? CM_NO_RENDERER : CM_BAD_ARGUMENT;
}

cm_status cm_game_release_gl(cm_game* game) {
    return game ? CM_NO_RENDERER : CM_BAD_ARGUMENT;
}

}  // extern "C"
