/*
 * Finds a font file that covers Chinese and tells which characters of a text a font lacks.
 * findFont asks fontconfig and checks the answer before trusting it; missingGlyphs decodes the
 * text to code points and asks SDL_ttf about each. Neither keeps anything between calls.
 */
#include "app/desktop/render/fonts.hpp"

#include <fontconfig/fontconfig.h>

#include "app/desktop/render/ttf.hpp"

#include <algorithm>

namespace desktop {

namespace {

// Malformed bytes come out as U+FFFD, one for each byte that starts nothing.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80           ? 1
                     : (byte >> 5) == 0x6  ? 2
                     : (byte >> 4) == 0xE  ? 3
                     : (byte >> 3) == 0x1E ? 4
                                           : 0;
        // Drops the lead byte's length bits. E4 B8 AD has length 3, so the mask is 0x0F and the
        // code grows from 0x4 to 0x138 to 0x4E2D.
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        // A sequence cut off by the end of the text is invalid, and the loop below then reads
        // nothing past it.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only one byte is skipped, so a good character right behind it is
        // still found: E4 41 gives U+FFFD and "A".
        i += valid ? length : 1;
    }
    return out;
}

}  // namespace

std::filesystem::path findFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    // FcFontMatch expects both substitutions to have been made on the pattern first.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::filesystem::path file;
    // Fontconfig always offers something; only a font that has Chinese will do.
    FcLangSet* languages = nullptr;
    // The string belongs to `match`, so it is copied into `file` before the pattern is destroyed.
    FcChar8* name = nullptr;
    if (match && FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("zh-cn")) == FcLangEqual &&
        FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
        file = reinterpret_cast<const char*>(name);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

std::u32string missingGlyphs(const std::filesystem::path& fontFile, std::string_view utf8) {
    TtfLibrary ttf;
    // Declared after the library so that the font is closed first. The size does not matter for
    // asking which glyphs exist.
    FontPtr font(ttf.ok() ? TTF_OpenFont(fontFile.c_str(), 16) : nullptr);
    std::u32string missing;
    for (char32_t c : decodeUtf8(utf8)) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
        bool provided = font && TTF_GlyphIsProvided32(font.get(), c);
        if (!provided && missing.find(c) == std::u32string::npos) missing.push_back(c);
    }
    return missing;
}

}  // namespace desktop
