#include "kit/ui/text_height.hpp"

#include <algorithm>

namespace kit {

namespace {

// The code point starting at words[i], and where the next one starts; a
// broken sequence counts as one narrow glyph a byte.
char32_t next(std::string_view words, std::size_t& i) {
    auto byte = static_cast<unsigned char>(words[i++]);
    int more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    char32_t code = more ? byte & (0x3F >> more) : byte;
    for (; more > 0 && i < words.size(); --more) {
        auto follow = static_cast<unsigned char>(words[i]);
        if ((follow & 0xC0) != 0x80) return U'?';
        code = code << 6 | (follow & 0x3F);
        ++i;
    }
    return more ? U'?' : code;
}

}  // namespace

float textHeight(std::string_view words, int fontSize, float width) {
    float size = static_cast<float>(std::max(fontSize, 1));
    int lines = 1;
    float line = 0.f;
    for (std::size_t i = 0; i < words.size();) {
        char32_t code = next(words, i);
        if (code == U'\n') {
            ++lines;
            line = 0.f;
            continue;
        }
        float advance = size * (code >= 0x1100 ? 1.f : 0.55f);
        if (line > 0.f && line + advance > width) {
            ++lines;
            line = 0.f;
        }
        line += advance;
    }
    return lines * size * 1.25f;
}

}  // namespace kit
