/*
 * Turns sprites into OpenGL textures, from picture files or from pixels in memory, and keeps them
 * for later calls. Both ways go through upload and note in opaque_ which textures have full alpha
 * throughout. File textures last as long as this object; those from memory are keyed by the
 * picture's address and swept out after their pixels expire.
 */
#include "app/desktop/render/sprite_textures.hpp"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/web/picture.hpp"

namespace desktop {

namespace {

bool allOpaque(const engine::Picture& picture) {
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
        if (picture.rgba[i] != 255) return false;
    return true;
}

GlTexture upload(engine::Picture picture) {
    std::uint8_t* p = picture.rgba.data();
    // Works on upload's own copy, so the caller's pixels stay as they were. Adding 127 rounds to
    // nearest: 10 at alpha 200 gives (2000 + 127) / 255 = 8, where plain division gives 7.
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4, p += 4)
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * p[3] + 127) / 255);

    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Pictures store their top row first: the texture's v runs down the picture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.rgba.data());
    // The game's pictures are drawn about their own size or larger: no mipmaps,
    // whose sampling costs a software renderer more for no gain here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

std::optional<engine::Picture> load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> encoded{std::istreambuf_iterator<char>(in), {}};
    return engine::decodePicture(encoded);
}

}  // namespace

GLuint SpriteTextures::texture(const engine::Sprite& sprite) {
    if (!sprite.file.empty()) return texture(sprite.file);
    const engine::Picture* picture = sprite.pixels.get();
    // The upload reads width x height x 4 bytes, so a picture whose buffer has another size is
    // turned away.
    if (!picture || picture->width <= 0 || picture->height <= 0 ||
        picture->rgba.size() != std::size_t(picture->width) * picture->height * 4)
        return 0;
    // Swept before the lookup: a new picture may sit at a dead one's address and would otherwise
    // be given the old texture.
    std::erase_if(uploaded_, [this](const auto& entry) {
        if (!entry.second.pixels.expired()) return false;
        opaque_.erase(entry.second.texture.id());  // its name may be given to another
        return true;
    });
    auto it = uploaded_.find(picture);
    if (it == uploaded_.end()) {
        it = uploaded_.emplace(picture, Uploaded{sprite.pixels, upload(*picture)}).first;
        if (allOpaque(*picture)) opaque_.insert(it->second.texture.id());
    }
    return it->second.texture.id();
}

GLuint SpriteTextures::texture(const std::filesystem::path& file) {
    auto it = textures_.find(file);
    if (it == textures_.end()) {
        // A file that does not decode is stored as an empty optional, so later calls return 0
        // without reading it again.
        std::optional<GlTexture> texture;
        if (auto picture = load(file)) {
            const bool opaque = allOpaque(*picture);
            texture = upload(std::move(*picture));
            if (opaque) opaque_.insert(texture->id());
        }
        it = textures_.emplace(file, std::move(texture)).first;
    }
    return it->second ? it->second->id() : 0;
}

}  // namespace desktop
