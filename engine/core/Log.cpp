/*
 * Funnels the level helpers into Write, which hands each line to the one process-wide sink or,
 * when none is set, prints it to stderr. LogCapture occupies that sink slot while it lives and
 * gives the earlier sink back at its end, so nested captures must end in reverse order of
 * creation.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    // Built on first use, so code that logs during static initialisation still finds a constructed
    // sink.
    static Log::Sink sink;
    return sink;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}
}  // namespace

void Log::Debug(const std::string& line) {
    Write(LogLevel::Debug, line);
}
void Log::Info(const std::string& line) {
    Write(LogLevel::Info, line);
}
void Log::Warning(const std::string& line) {
    Write(LogLevel::Warning, line);
}
void Log::Error(const std::string& line) {
    Write(LogLevel::Error, line);
}

void Log::Write(LogLevel level, const std::string& line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // Checked only after the sink, which therefore still receives debug lines.
    if (level == LogLevel::Debug) return;
    std::cerr << "[" << LevelName(level) << "] " << line << '\n';
}

Log::Sink Log::SetSink(Sink sink) {
    // A moved-from std::function has an unspecified value, so the slot is assigned again at once.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // The lambda holds this, so the capture must stay at its address until the destructor takes
    // the lambda out.
    previous = Log::SetSink([this](LogLevel level, const std::string& line) {
        lines.push_back(line);
        levels.push_back(level);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous));
}

bool LogCapture::Contains(const std::string& part) const {
    return Count(part) > 0;
}

size_t LogCapture::Count(const std::string& part) const {
    size_t n = 0;
    for (const auto& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

size_t LogCapture::Count(LogLevel level, const std::string& part) const {
    size_t n = 0;
    // Both vectors grow together in the sink, so index i names one line and its level.
    for (size_t i = 0; i < lines.size(); ++i)
        n += levels[i] == level && lines[i].find(part) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace engine
