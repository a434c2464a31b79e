#include "app/desktop/render/sprite_textures.hpp"

#include <cstdint>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace desktop {

namespace {

std::optional<GlTexture> load(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(file.c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) return std::nullopt;
    stbi_uc* p = pixels.get();
    for (std::size_t i = 0; i < std::size_t(width) * height; ++i, p += 4)
        for (int c = 0; c < 3; ++c) p[c] = static_cast<stbi_uc>((p[c] * p[3] + 127) / 255);

    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Files store their top row first: the texture's v runs down the picture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.get());
    // The game's pictures are drawn about their own size or larger: no mipmaps,
    // whose sampling costs a software renderer more for no gain here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

GLuint SpriteTextures::texture(const std::filesystem::path& file) {
    auto it = textures_.find(file);
    if (it == textures_.end()) it = textures_.emplace(file, load(file)).first;
    return it->second ? it->second->id() : 0;
}

}  // namespace desktop
