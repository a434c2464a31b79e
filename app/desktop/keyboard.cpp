/*
 * Maps SDL scancodes to the key names the game uses, and gives nullopt for keys it has no use for.
 * Scancodes stand for positions on the keyboard, so WASD keeps its shape on other layouts. The
 * names are string literals, so the views stay valid.
 */
#include "app/desktop/keyboard.hpp"

namespace desktop {

std::optional<std::string_view> gameKey(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_W:
            return "W";
        case SDL_SCANCODE_A:
            return "A";
        case SDL_SCANCODE_S:
            return "S";
        case SDL_SCANCODE_D:
            return "D";
        case SDL_SCANCODE_UP:
            return "Up";
        case SDL_SCANCODE_DOWN:
            return "Down";
        case SDL_SCANCODE_LEFT:
            return "Left";
        case SDL_SCANCODE_RIGHT:
            return "Right";
        case SDL_SCANCODE_SPACE:
            return "Space";
        // The game knows one Shift, so the right one goes by the left one's name.
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            return "LeftShift";
        case SDL_SCANCODE_F:
            return "F";
        case SDL_SCANCODE_E:
            return "E";
        case SDL_SCANCODE_C:
            return "C";
        case SDL_SCANCODE_M:
            return "M";
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return "Return";
        case SDL_SCANCODE_ESCAPE:
            return "Escape";
        // SDL reports Android's Back button with this code; it keeps a name apart from Escape.
        case SDL_SCANCODE_AC_BACK:
            return "Back";
        default:
            return std::nullopt;
    }
}

}  // namespace desktop
