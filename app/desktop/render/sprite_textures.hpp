#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include <epoxy/gl.h>

#include "app/desktop/render/gl_objects.hpp"

namespace desktop {

// PNG pictures as textures with premultiplied alpha, so that filtering and
// blending give clean edges. Each file is read once and kept.
class SpriteTextures {
public:
    // 0 when the file cannot be read: a caller draws a plain colour then.
    GLuint texture(const std::filesystem::path& file);

private:
    std::map<std::filesystem::path, std::optional<GlTexture>> textures_;
};

}  // namespace desktop
