#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace desktop {

// The file of a font that covers Latin and Chinese, found through fontconfig;
// empty when there is none.
std::filesystem::path findFont();

// The characters of `utf8` the font has no glyph for, each once, in the order
// they first come; every character when the font cannot be opened. Line
// breaks and other control characters need no glyph.
std::u32string missingGlyphs(const std::filesystem::path& fontFile, std::string_view utf8);

}  // namespace desktop
