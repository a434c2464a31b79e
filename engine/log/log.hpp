#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.hpp"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log. Lines the game writes are part of its contract with tools and
// tests, so a line reaches every sink exactly as written.
class Log {
public:
    using Sink = Signal<LogLevel, std::string_view>::Listener;
    using SinkId = Signal<LogLevel, std::string_view>::Id;

    SinkId addSink(Sink sink) { return sinks_.connect(std::move(sink)); }
    void removeSink(SinkId id) { sinks_.disconnect(id); }

    void write(LogLevel level, std::string_view text) { sinks_.emit(level, text); }
    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }

private:
    Signal<LogLevel, std::string_view> sinks_;
};

// Keeps every line, for tests.
class MemoryLogSink {
public:
    explicit MemoryLogSink(Log& log);
    ~MemoryLogSink();
    MemoryLogSink(const MemoryLogSink&) = delete;
    MemoryLogSink& operator=(const MemoryLogSink&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    Log& log_;
    Log::SinkId id_;
    std::vector<std::string> lines_;
};

// Writes every line to standard error.
Log::Sink terminalLogSink();

// A line without the colour tags ("<color=...>", "</color>") the game's console shows
// some lines in, and without the blanks they leave at its ends; a line without
// them comes back as it is.
std::string plainText(std::string_view line);

}  // namespace engine
