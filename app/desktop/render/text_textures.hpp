#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

#include "app/desktop/render/frame_cache.hpp"
#include "app/desktop/render/gl_objects.hpp"
#include "app/desktop/render/ttf.hpp"

namespace desktop {

enum class LineAlign { Left, Center, Right };

// A text set in white on clear, as coverage: drawn tinted by its colour.
struct TextTexture {
    GlTexture texture;
    glm::ivec2 size{0};  // pixels; the first row is the top
};

// Texts rendered with one font, kept while they are drawn: each is set once
// for its size, width and alignment, not every frame.
class TextTextures {
public:
    explicit TextTextures(const std::filesystem::path& fontFile);

    // The words at `pixelSize`, broken into lines no wider than `wrapWidth`
    // pixels (0: only at line breaks), each line placed in the width of the
    // widest. Null without a font or words.
    const TextTexture* get(std::string_view text, int pixelSize, int wrapWidth, LineAlign align);
    // The words of the text `id` drawn `zoom` times their size at rest, set `setZoom`
    // times it: at the zoom the text holds still at, so that it is sharp at rest
    // however far its object is zoomed; while the zoom moves (a pop), at the one it
    // was last set at, so that an animation sets it at most once more, as it settles.
    struct Zoomed {
        const TextTexture* texture;
        float setZoom;
    };
    Zoomed getZoomed(const void* id, std::string_view text, float restPixelSize, float restWidth,
                     float zoom, LineAlign align);
    // Drops what has not been drawn for a few seconds.
    void endFrame();
    std::size_t setCount() const { return setCount_; }

private:
    struct Key {
        std::string text;
        int pixelSize, wrapWidth;
        LineAlign align;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::size_t h = std::hash<std::string>()(key.text);
            for (int part : {key.pixelSize, key.wrapWidth, static_cast<int>(key.align)})
                h = h * 31 + std::hash<int>()(part);
            return h;
        }
    };
    TextTexture render(const Key& key);
    float setZoom(const void* id, float zoom);

    struct Settling {
        float seen;  // the zoom of the frame before
        float set;
        std::uint64_t frame;
    };

    TtfLibrary ttf_;  // first in, last out: fonts close before the library does
    std::filesystem::path fontFile_;
    FrameCache<int, FontPtr> fonts_;
    FrameCache<Key, TextTexture, KeyHash> texts_;
    std::size_t setCount_ = 0;
    std::unordered_map<const void*, Settling> settling_;
    std::uint64_t frame_ = 0;
};

}  // namespace desktop
