#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/time/wall_clock.hpp"
#include "kit/controls/control_mode.hpp"

namespace engine {
class Resources;
}

namespace headless {

// How the built-in host answers a rewarded video.
enum class VideoAnswer { Yes, No, Hold };

struct Options {
    std::optional<std::filesystem::path> script;  // null: standard input
    std::optional<std::filesystem::path> contentDir;
    std::shared_ptr<const engine::Resources> content;  // in-process callers: loaded content
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> language;  // a language tag
    std::optional<engine::LocalDateTime> now;
    VideoAnswer video = VideoAnswer::Yes;
    std::string channel;                         // the text every "onChannelInfo" gets
    std::optional<std::string> operate;          // what "onReqOperate" gets, if anything
    std::optional<std::string> serviceSettings;  // a file's text, in place of the content's
    std::optional<std::string> configDocument;   // a file's text, given to a local facade
    std::optional<kit::ControlMode> controls;    // unset: each mission scene's own mode
};

struct ParsedOptions {
    Options options;
    std::string error;  // set when the options are unusable
};

// "keyboard" (the mission controller's simple mode) or "touch".
std::optional<kit::ControlMode> controlModeNamed(std::string_view name);

// Reads the command line after the program name; "--headless" is accepted.
ParsedOptions parseOptions(std::span<const std::string> args);

extern const char* const kUsage;

}  // namespace headless
