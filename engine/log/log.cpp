/*
 * Delivers log lines to memory or to standard error, and strips colour tags from a line. The
 * memory sink registers a listener that captures the sink itself, so its destructor detaches it by
 * the kept id; the log must outlive the sink.
 */
#include "engine/log/log.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {

MemoryLogSink::MemoryLogSink(Log& log)
    : log_(log),
      id_(log.addSink([this](LogLevel, std::string_view text) { lines_.emplace_back(text); })) {}

MemoryLogSink::~MemoryLogSink() {
    log_.removeSink(id_);
}

// Matches a whole line, not a part of one.
bool MemoryLogSink::contains(std::string_view text) const {
    return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
}

Log::Sink terminalLogSink() {
    return [](LogLevel level, std::string_view text) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    };
}

std::string plainText(std::string_view line) {
    std::string plain;
    bool tagged = false;
    while (!line.empty()) {
        std::size_t tag = line.find('<');
        plain += line.substr(0, tag);
        if (tag == std::string_view::npos) break;
        line.remove_prefix(tag);
        std::size_t end = line.find('>');
        bool colour = end != std::string_view::npos &&
                      (line.starts_with("<color=") || line.starts_with("</color>"));
        tagged |= colour;
        // A '<' that opens no complete colour tag is text: it is kept and the search resumes one
        // character later, so "a <b <color=red>x</color>" gives "a <b x".
        if (!colour) plain += '<';
        line.remove_prefix(colour ? end + 1 : 1);
    }
    if (!tagged) return plain;
    std::size_t first = plain.find_first_not_of(' '), last = plain.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : plain.substr(first, last - first + 1);
}

}  // namespace engine
