#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include <epoxy/gl.h>

#include "app/desktop/render/gl_objects.hpp"
#include "engine/resources/resources.hpp"

namespace desktop {

// PNG pictures as textures with premultiplied alpha, so that filtering and
// blending give clean edges. Each file is read once and kept; a picture made in
// memory is uploaded once and dropped when its pixels are gone.
class SpriteTextures {
public:
    // 0 when the sprite has no pixels that can be read: a caller draws a plain colour then.
    GLuint texture(const engine::Sprite& sprite);
    GLuint texture(const std::filesystem::path& file);
    // Whether every pixel of `texture`, one of these, is opaque.
    bool opaque(GLuint texture) const { return opaque_.contains(texture); }

private:
    struct Uploaded {
        std::weak_ptr<const engine::Picture> pixels;
        GlTexture texture;
    };
    std::map<std::filesystem::path, std::optional<GlTexture>> textures_;
    std::map<const engine::Picture*, Uploaded> uploaded_;
    std::set<GLuint> opaque_;
};

}  // namespace desktop
