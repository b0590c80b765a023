#pragma once
// The engine's log: three levels, any number of sinks. The console sink is on
// by default (FLAPJACK_LOG=quiet turns it off); tests add a LogCapture.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Sinks are called in the order added; the id removes one.
    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // The console sink writes to stderr from `minimum` up; quiet turns it off.
    static void SetConsole(bool on, LogLevel minimum = LogLevel::Info);
};

// Collects every line written while it lives. Not copyable.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when some line of that level contains `text`.
    bool Contains(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
    int id_ = 0;
};

}  // namespace engine
