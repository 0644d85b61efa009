#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Debug lines are for sinks only: a normal run's console does not print them.
enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log. Lines go to stderr unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(const std::string& line);
    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);
    static void Write(LogLevel level, const std::string& line);

    // Replaces the sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
};

// Collects every log line while it lives; for tests that check what the game says.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }
    bool Contains(const std::string& part) const;
    size_t Count(const std::string& part) const;
    size_t Count(LogLevel level, const std::string& part) const;
    void Clear() {
        lines.clear();
        levels.clear();
    }

private:
    std::vector<std::string> lines;
    std::vector<LogLevel> levels;
    Log::Sink previous;
};

}  // namespace engine
