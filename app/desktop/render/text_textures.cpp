/*
 * Renders text with SDL_ttf into one-channel textures and keeps them, with the fonts they need, in
 * caches told of each frame's end. get looks a text up by words, size, wrap width and alignment,
 * and calls render for a new one. getZoomed goes through get too, but first lets setZoom choose a
 * size that does not follow a moving zoom. endFrame belongs after the frame's last request, as it
 * forgets the zooms not asked for since the one before.
 */
#include "app/desktop/render/text_textures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL2/SDL.h>

namespace desktop {

namespace {

// At 60 frames a second: a text gone for three seconds, a size for ten.
constexpr std::uint64_t kTextIdleFrames = 180;
constexpr std::uint64_t kFontIdleFrames = 600;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

int ttfAlign(LineAlign align) {
    switch (align) {
        case LineAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case LineAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextTextures::TextTextures(const std::filesystem::path& fontFile)
    : fontFile_(fontFile), fonts_(kFontIdleFrames), texts_(kTextIdleFrames) {}

const TextTexture* TextTextures::get(std::string_view text, int pixelSize, int wrapWidth,
                                     LineAlign align) {
    if (text.empty() || pixelSize <= 0 || fontFile_.empty() || !ttf_.ok()) return nullptr;
    // Negative widths become 0, which SDL_ttf takes as breaking at newlines only, so they share
    // one entry.
    Key key{std::string(text), pixelSize, wrapWidth < 0 ? 0 : wrapWidth, align};
    const TextTexture& texture = texts_.get(key, [&] { return render(key); });
    // When render fails it returns before setting a size, and the caller gets nullptr instead of
    // that texture.
    return texture.size.x > 0 ? &texture : nullptr;
}

TextTextures::Zoomed TextTextures::getZoomed(const void* id, std::string_view text,
                                             float restPixelSize, float restWidth, float zoom,
                                             LineAlign align) {
    // Without an id there is nothing to remember the zoom by, and the text is set at its rest
    // size.
    const float set = id ? setZoom(id, zoom) : 1.f;
    const float pixelSize = restPixelSize * set;
    const int size = static_cast<int>(std::lround(pixelSize));
    // Broken where the words break at rest, whatever the set size's rounding.
    const float wrap = size > 0 ? restWidth * float(size) / restPixelSize : 0.f;
    // The wrap width grows with the rounded size: 20 pixels at a set zoom of 1.23 make 24.6, set
    // as 25, so a rest width of 200 becomes 250, not 246.
    return {get(text, size, static_cast<int>(std::floor(wrap)), align), set};
}

float TextTextures::setZoom(const void* id, float zoom) {
    // A text seen first, or moving from below 1, is set no smaller than at rest: a pop
    // starts from nearly nothing.
    auto [it, first] = settling_.try_emplace(id, Settling{zoom, std::max(zoom, 1.f), frame_});
    Settling& s = it->second;
    // Only a zoom that holds still between two calls is taken as the new size; while it moves, the
    // old size stays and no texture is rendered for each step. A text first seen at 0.2 is set at
    // 1, stays at 1 while passing 0.6 and 1.3, and is set at 1.5 once 1.5 comes twice running.
    if (!first && std::abs(zoom - s.seen) <= 1e-4f * zoom)
        s.set = zoom;
    else if (!first)
        s.set = std::max(s.set, 1.f);
    s.seen = zoom;
    s.frame = frame_;
    return s.set;
}

void TextTextures::endFrame() {
    texts_.endFrame();
    fonts_.endFrame();
    // Ids not asked for this frame go, and count as first seen if they return. The frame number
    // moves on only afterwards, or every entry would look stale.
    std::erase_if(settling_, [&](const auto& entry) { return entry.second.frame != frame_; });
    ++frame_;
}

TextTexture TextTextures::render(const Key& key) {
    ++setCount_;
    TTF_Font* font =
        fonts_
            .get(key.pixelSize,
                 [&] { return FontPtr(TTF_OpenFont(fontFile_.c_str(), key.pixelSize)); })
            .get();
    TextTexture out;
    if (!font) return out;
    // The alignment is state of the font, which texts of the same size share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(font, ttfAlign(key.align));
    SurfacePtr rendered(TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), {255, 255, 255, 255},
                                                       static_cast<Uint32>(key.wrapWidth)));
    if (!rendered) return out;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return out;

    // The ink is all in the alpha channel; a one-channel texture keeps just that.
    const int width = argb->w, height = argb->h;
    std::vector<std::uint8_t> coverage(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, in bytes, since a surface may pad them beyond width x 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + std::size_t(y) * argb->pitch);
        // ARGB8888 keeps alpha in the top 8 bits of the 32-bit value, whatever the machine's byte
        // order.
        for (int x = 0; x < width; ++x) coverage[std::size_t(y) * width + x] = row[x] >> 24;
    }
    glBindTexture(GL_TEXTURE_2D, out.texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 coverage.data());
    // Sampled as premultiplied white: every channel is the coverage.
    for (GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    out.size = {width, height};
    return out;
}

}  // namespace desktop
