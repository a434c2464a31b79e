#include "app/desktop/render/sprite_textures.hpp"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/web/picture.hpp"

namespace desktop {

namespace {

std::optional<GlTexture> load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> encoded{std::istreambuf_iterator<char>(in), {}};
    auto picture = engine::decodePicture(encoded);
    if (!picture) return std::nullopt;
    std::uint8_t* p = picture->rgba.data();
    for (std::size_t i = 0; i < picture->rgba.size(); i += 4, p += 4)
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * p[3] + 127) / 255);

    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Files store their top row first: the texture's v runs down the picture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width, picture->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture->rgba.data());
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
