#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "app/headless/options.hpp"

namespace desktop {

// The window's command line: the headless driver's options (the same save
// folder, seed, language, clock, channel record...) and the window's own.
struct Options {
    headless::Options game;
    glm::ivec2 size{1024, 576};  // window pixels; --portrait turns it upright
    std::optional<std::filesystem::path> screenshotDir;
    bool stats = false;  // print frame figures when the window closes
};

struct ParsedOptions {
    Options options;
    std::string error;
};

ParsedOptions parseOptions(std::span<const std::string> args);

extern const char* const kUsage;

}  // namespace desktop
