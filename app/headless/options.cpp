/*
 * Turns the command line into Options through a table that pairs each option name with a setter.
 * The parser looks up a name, hands the next argument to its setter and stops at the first error
 * text, which it passes back in the result. Texts for the channel, the service settings and the
 * configuration document are read whole during parsing, so an unreadable file is reported before
 * anything runs. The script and content paths are only stored, not opened.
 */
#include "app/headless/options.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace headless {

const char* const kUsage =
    "usage: citymissions --headless [--script FILE] [options]\n"
    "  --script FILE          read commands from FILE (default: standard input)\n"
    "  --data-dir DIR         folder of the settings store (default: the XDG data folder)\n"
    "  --seed N               seed of the random generator (default: from the clock)\n"
    "  --lang en|zh           display language (default: from the locale)\n"
    "  --now \"YYYY-MM-DD HH:MM:SS\"  local wall-clock time at start (default: the system clock)\n"
    "  --video yes|no|hold    the built-in host's answer to a rewarded video (default: yes)\n"
    "  --channel JSON|@FILE   the text answered to every \"onChannelInfo\" (default: empty)\n"
    "  --operate TYPE         answer every \"onReqOperate\" with callAcceptOperate(TYPE)\n"
    "  --controls keyboard|touch  how missions are played (default: as each scene says)\n"
    "  --content DIR          content folder, for development (default: $CITYMISSIONS_CONTENT\n"
    "                         or the repository's content/)\n"
    "  --service-settings FILE  the services' settings (endpoints, promo codes, push ids,\n"
    "                         store links, game-services ids) in place of the content's\n"
    "  --config-document FILE   a configuration document (XML) for the cross-promotion,\n"
    "                         held by a local facade (default: none, as on a device)\n";

namespace {

// Null means the file could not be opened or read; an empty file gives an empty text, which
// callers accept as a value.
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Through read(), which turns a failed read (a folder opens as a file) into the
    // bad state; an iterator over the buffer would let the exception out.
    std::string text;
    char buffer[4096];
    // The last block is usually short: read() then reports failure although gcount() still holds
    // the bytes it got. A file of 5000 bytes gives 4096, then 904 with a failed read, then 0,
    // which ends the loop. Testing read() alone would lose the 904.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Reaching the end sets the eof and fail bits but not the bad one, so only a real read error
    // is caught here.
    if (in.bad()) return std::nullopt;
    return text;
}

// Each option takes one value; a setter returns an error text when the value is unusable.
using Setter = std::string (*)(Options&, const std::string&);

// The setter is a plain function pointer, so the lambdas in the table must capture nothing; they
// reach the options through their first parameter.
struct OptionSpec {
    std::string_view name;
    Setter set;
};

// An empty text from a setter means the value was taken. Each setter assigns, so when an option is
// repeated the last value wins.
const OptionSpec kOptions[] = {
    {"--script",
     [](Options& o, const std::string& v) {
         o.script = v;
         return std::string();
     }},
    {"--content",
     [](Options& o, const std::string& v) {
         o.contentDir = v;
         return std::string();
     }},
    {"--data-dir",
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--data-dir needs a folder");
         o.dataDir = v;
         return std::string();
     }},
    {"--seed",
     [](Options& o, const std::string& v) {
         std::uint64_t seed = 0;
         auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
         // from_chars stops at the first character that is not a digit, so the end must be checked
         // too: "12x" parses as 12 but is refused. A minus sign or a number beyond 64 bits comes
         // back as an error code.
         if (v.empty() || ec != std::errc() || end != v.data() + v.size())
             return std::string("--seed needs a whole number");
         o.seed = seed;
         return std::string();
     }},
    {"--lang",
     [](Options& o, const std::string& v) {
         if (v != "en" && v != "zh") return std::string("--lang is en or zh");
         // The short name is turned into the tag that is stored: "zh" becomes "zh-CN", while "en"
         // stays.
         o.language = v == "zh" ? "zh-CN" : "en";
         return std::string();
     }},
    {"--now",
     [](Options& o, const std::string& v) {
         o.now = engine::LocalDateTime::parse(v);
         return o.now ? std::string() : std::string("--now needs \"YYYY-MM-DD HH:MM:SS\"");
     }},
    {"--video",
     [](Options& o, const std::string& v) {
         if (v == "yes")
             o.video = VideoAnswer::Yes;
         else if (v == "no")
             o.video = VideoAnswer::No;
         else if (v == "hold")
             o.video = VideoAnswer::Hold;
         else
             return std::string("--video is yes, no or hold");
         return std::string();
     }},
    {"--channel",
     [](Options& o, const std::string& v) {
         // "@info.json" reads the file info.json, and anything else is the text itself. A literal
         // text that starts with '@' can therefore only be given through a file.
         if (!v.starts_with('@')) {
             o.channel = v;
             return std::string();
         }
         auto text = readFile(v.substr(1));
         if (!text) return "--channel: cannot read " + v.substr(1);
         o.channel = std::move(*text);
         return std::string();
     }},
    {"--operate",
     [](Options& o, const std::string& v) {
         // Even an empty value sets the optional, which keeps it apart from the option not being
         // given.
         o.operate = v;
         return std::string();
     }},
    {"--service-settings",
     [](Options& o, const std::string& v) {
         o.serviceSettings = readFile(v);
         // The optional itself tells success from failure, so an empty file passes and only an
         // unreadable one is an error.
         return o.serviceSettings ? std::string() : "--service-settings: cannot read " + v;
     }},
    {"--config-document",
     [](Options& o, const std::string& v) {
         o.configDocument = readFile(v);
         return o.configDocument ? std::string() : "--config-document: cannot read " + v;
     }},
    {"--controls",
     [](Options& o, const std::string& v) {
         auto mode = controlModeNamed(v);
         if (!mode) return std::string("--controls is keyboard or touch");
         o.controls = mode;
         return std::string();
     }},
};

}  // namespace

// Names match exactly, case included; null is left for the caller to report.
std::optional<kit::ControlMode> controlModeNamed(std::string_view name) {
    if (name == "keyboard") return kit::ControlMode::simple;
    if (name == "touch") return kit::ControlMode::touch;
    return std::nullopt;
}

ParsedOptions parseOptions(std::span<const std::string> args) {
    ParsedOptions parsed;
    // The loop ends as soon as an error is set. The options parsed before it stay filled in, so
    // callers must look at the error first.
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& name = args[i];
        if (name == "--headless") continue;
        auto spec = std::find_if(std::begin(kOptions), std::end(kOptions),
                                 [&](const OptionSpec& o) { return o.name == name; });
        // The setter's argument is taken with ++i, so a value is not looked up as an option even
        // if it looks like one: "--operate --seed" stores "--seed" as the type.
        if (spec == std::end(kOptions))
            parsed.error = "unknown option " + name;
        else if (i + 1 >= args.size())
            parsed.error = name + " needs a value";
        else
            parsed.error = spec->set(parsed.options, args[++i]);
    }
    return parsed;
}

}  // namespace headless
