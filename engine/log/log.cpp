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

}  // namespace engine
