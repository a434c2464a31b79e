/*
 * Splits a UTF-8 line at its character starts and appends the pieces to a label, pausing after
 * each one.
 */
#include "game/missions/typed_text.hpp"

namespace game {

std::vector<std::string_view> utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    // The end of the text counts as a boundary too, or the last character would be lost: "a福" is
    // cut at bytes 1 and 4. Empty text gives an empty list.
    for (std::size_t i = 1; i <= text.size(); ++i) {
        bool continuation = i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation) continue;
        characters.push_back(text.substr(start, i - start));
        start = i;
    }
    return characters;
}

engine::Routine typeText(engine::Handle<engine::Text> label, std::string line, double pause) {
    // The pieces are views into line, which the routine holds by value, so they stay valid across
    // the waits.
    for (std::string_view character : utf8Characters(line)) {
        if (!label) co_return;
        label->text += character;
        co_await engine::waitFrame();
        co_await engine::waitSeconds(pause);
    }
}

}  // namespace game
