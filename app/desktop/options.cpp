/*
 * Splits the command line between the window and the headless driver. parseOptions takes the
 * window's own options out and collects the rest, in order, for headless::parseOptions. What
 * depends on several options is settled after both passes, so their order on the command line does
 * not matter. The first error ends the parsing and is returned in the result's error text; nothing
 * is thrown.
 */
#include "app/desktop/options.hpp"

#include <charconv>
#include <vector>

namespace desktop {

const char* const kUsage =
    "usage: citymissions [options]            play the game in a window\n"
    "       citymissions --script FILE [--screenshot DIR] [options]\n"
    "                                         run a headless-protocol script in the window\n"
    "       citymissions --headless ...       the headless driver (see --headless --help)\n"
    "  --size WxH             window size in pixels (default: 1024x576)\n"
    "  --portrait             an upright window (576x1024 unless --size says otherwise;\n"
    "                         a window larger than the screen is made smaller)\n"
    "  --screenshot DIR       where a script's \"screenshot NAME\" commands save NAME.png\n"
    "  --stats                print frame figures as JSON when the window closes\n"
    "  --controls keyboard|touch  play with the keyboard, mouse and gamepad (the default),\n"
    "                         or with the on-screen touch controls; remembered for the\n"
    "                         next start (scripts play as their scenes say unless told)\n"
    "  --data-dir DIR, --seed N, --lang en|zh, --now \"YYYY-MM-DD HH:MM:SS\",\n"
    "  --channel JSON|@FILE, --operate TYPE, --video yes|no|hold, --content DIR,\n"
    "  --service-settings FILE, --config-document FILE\n"
    "                         as for the headless driver (--video only for scripts:\n"
    "                         playing, the person watches or skips the video)\n";

namespace {

// Reads "WxH" with a small x, such as "1024x576", and gives nullopt for anything else.
std::optional<glm::ivec2> size(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    glm::ivec2 s{0};
    const char* end = text.data() + text.size();
    auto [wEnd, wErr] = std::from_chars(text.data(), text.data() + x, s.x);
    auto [hEnd, hErr] = std::from_chars(text.data() + x + 1, end, s.y);
    // Both numbers must use up their text, so "1024x576px" and "10 24x576" are refused, and an
    // empty side fails with an error code.
    if (wErr != std::errc() || hErr != std::errc() || wEnd != text.data() + x || hEnd != end)
        return std::nullopt;
    // from_chars accepts a minus sign; the lower bound turns negative sizes away.
    if (s.x < 160 || s.y < 160 || s.x > 8192 || s.y > 8192) return std::nullopt;
    return s;
}

}  // namespace

ParsedOptions parseOptions(std::span<const std::string> args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    std::vector<std::string> shared;
    bool portrait = false;
    std::optional<glm::ivec2> asked;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Takes the next argument and moves the loop past it, so it is not read as an option
        // itself. `name` still refers to the option, which the error text relies on. On null the
        // error is already set and the caller only has to return.
        auto value = [&]() -> const std::string* {
            if (i + 1 < args.size()) return &args[++i];
            parsed.error = name + " needs a value";
            return nullptr;
        };
        if (name == "--portrait") {
            portrait = true;
        } else if (name == "--stats") {
            o.stats = true;
        } else if (name == "--size") {
            const std::string* v = value();
            if (!v) return parsed;
            asked = size(*v);
            if (!asked) {
                parsed.error = "--size needs WxH, each 160 to 8192";
                return parsed;
            }
        } else if (name == "--screenshot") {
            const std::string* v = value();
            if (!v) return parsed;
            o.screenshotDir = *v;
        } else {
            // Values of shared options arrive here as arguments of their own and are passed on
            // right behind their option.
            shared.push_back(name);
        }
    }
    auto game = headless::parseOptions(shared);
    if (!game.error.empty()) {
        parsed.error = game.error;
        return parsed;
    }
    o.game = std::move(game.options);
    // Checked only now, because the script is known once the headless driver's options are parsed.
    if (o.screenshotDir && !o.game.script) parsed.error = "--screenshot needs --script";
    // An explicit size wins over --portrait whichever comes first: "--size 800x600 --portrait"
    // gives 800x600.
    o.size = asked ? *asked : portrait ? glm::ivec2(576, 1024) : glm::ivec2(1024, 576);
    return parsed;
}

}  // namespace desktop
