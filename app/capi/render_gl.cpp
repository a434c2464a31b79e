// The pictures of citymissions-gl: the desktop's renderer, in the host's
// context or in an offscreen one of the library's own.
#include <cstring>

#include "app/capi/game.hpp"
#include "app/desktop/render/fonts.hpp"
#include "app/desktop/render/offscreen.hpp"
#include "app/desktop/render/renderer.hpp"
#include "app/desktop/render/screenshot.hpp"

namespace capi {

struct Pictures {
    // `own` was made in the offscreen context, so that context must be current while it is freed.
    // `own` is made only after `offscreen`, so the dereference holds. `current` ends with this
    // body, before `host` is destroyed as a member.
    ~Pictures() {
        if (!own) return;
        desktop::Offscreen::Current current(*offscreen);
        own.reset();
    }

    std::filesystem::path font = desktop::findFont();
    std::unique_ptr<desktop::Renderer> host;  // in the host's context
    std::unique_ptr<desktop::Offscreen> offscreen;
    std::unique_ptr<desktop::Renderer> own;  // in `offscreen`
};

// Pictures is incomplete in game.hpp, so the delete has to stand where its destructor is known.
void PicturesDeleter::operator()(Pictures* pictures) const {
    delete pictures;
}

}  // namespace capi

namespace {

capi::Pictures& picturesOf(cm_game& game) {
    if (!game.pictures) game.pictures.reset(new capi::Pictures);
    return *game.pictures;
}

glm::ivec2 screenSize(cm_game& game) {
    return game.world().service<engine::UiScreen>().size();
}

}  // namespace

extern "C" {

cm_status cm_game_render_gl(cm_game* game) {
    return capi::onGame(game, "render", [&] {
        capi::Pictures& pictures = picturesOf(*game);
        // Made at the first draw, in the context current then. After cm_game_release_gl the next
        // draw makes a new one.
        if (!pictures.host) pictures.host = std::make_unique<desktop::Renderer>(pictures.font);
        pictures.host->drawFrame(game->world(), screenSize(*game));
        return CM_OK;
    });
}

cm_status cm_game_render_rgba(cm_game* game, unsigned char* pixels, size_t stride) {
    if (!pixels) return CM_BAD_ARGUMENT;
    return capi::onGame(game, "render", [&] {
        glm::ivec2 size = screenSize(*game);
        const std::size_t row = std::size_t(size.x) * 4;
        if (stride < row) return CM_BAD_ARGUMENT;
        capi::Pictures& pictures = picturesOf(*game);
        if (!pictures.offscreen) pictures.offscreen = std::make_unique<desktop::Offscreen>();
        // Must come before the framebuffer, the renderer and the drawing, which all work in the
        // current context.
        desktop::Offscreen::Current current(*pictures.offscreen);
        pictures.offscreen->bindFramebuffer(size);
        if (!pictures.own) pictures.own = std::make_unique<desktop::Renderer>(pictures.font);
        pictures.own->drawFrame(game->world(), size);
        std::vector<std::uint8_t> frame = desktop::readPixels(size, 4);
        // The source rows are packed, the host's lie `stride` apart: at width 1024 and stride
        // 5000, row 1 is read from byte 4096 and written at byte 5000, and the padding between
        // rows is left as it was.
        for (int y = 0; y < size.y; ++y)
            std::memcpy(pixels + stride * y, frame.data() + row * y, row);
        return CM_OK;
    });
}

cm_status cm_game_release_gl(cm_game* game) {
    return capi::onGame(game, "release", [&] {
        // Frees only the renderer in the host's context; the offscreen one stays for
        // cm_game_render_rgba.
        if (game->pictures) game->pictures->host.reset();
        return CM_OK;
    });
}

}  // extern "C"
