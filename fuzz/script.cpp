// The headless protocol: a whole script, run on a fresh game from the loaded content.
#include <cctype>
#include <filesystem>
#include <sstream>

#include "app/common/session.hpp"
#include "app/headless/driver.hpp"
#include "fuzz_support.hpp"

namespace {

const headless::Options& options() {
    static const headless::Options made = [] {
        std::vector<std::string> errors;
        headless::Options o;
        o.content = app::loadContent(GAME_CONTENT, errors);
        o.dataDir = fuzz::scratchFolder("script");
        o.seed = 1;
        o.now = engine::LocalDateTime::parse("2024-05-01 12:00:00");
        o.language = "en";
        return o;
    }();
    return made;
}

// Numbers are cut to two digits and lose their exponents, so that no "wait" or "frames"
// makes one run take minutes (a long wait is allowed, only slow); every command still
// comes in every form.
std::string shortNumbers(std::string_view script) {
    std::string out;
    int digits = 0;
    for (char c : script) {
        const bool digit = std::isdigit(static_cast<unsigned char>(c));
        if (digits > 0 && (c == 'e' || c == 'E')) continue;
        digits = digit ? digits + 1 : 0;
        if (digits <= 2) out += c;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ignored;
    std::filesystem::remove_all(*options().dataDir, ignored);
    std::ostringstream out;
    headless::Driver driver(options(), out);
    std::vector<std::string> errors;
    if (!driver.open(errors)) __builtin_trap();
    std::istringstream commands(shortNumbers(fuzz::text(data, size)));
    driver.run(commands);
    return 0;
}
