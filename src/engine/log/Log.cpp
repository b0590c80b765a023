/*
 * Passes each log line to stderr and then to the registered sinks. One lazily built state holds
 * the sink list, the next id and the console settings, and every Log call works on it. LogCapture
 * is a sink bound to an object's lifetime: it registers on construction, stores lines, and
 * unregisters on destruction.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool console = true;
    LogLevel consoleMinimum = LogLevel::Info;
    LogState() {
        const char* env = std::getenv("FLAPJACK_LOG");
        if (env != nullptr && std::strcmp(env, "quiet") == 0)
            console = false;
    }
};

LogState& State() {
    // Built on first use, so logging works even from static initialisers of other sources; the
    // environment is read only at that moment.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    const LogLine line{level, std::string(text)};
    if (state.console && level >= state.consoleMinimum) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
    }
    // A sink may remove itself while it runs.
    const auto sinks = state.sinks;
    // Because the loop runs over a copy, a sink added during the call first sees the next line,
    // and one removed during it still gets this line.
    for (const auto& entry : sinks)
        entry.sink(line);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids only count up, so a stale id cannot remove a sink added later.
    const int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetConsole(bool on, LogLevel minimum) {
    State().console = on;
    State().consoleMinimum = minimum;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why the destructor must remove it.
    id_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return Count(level, text) > 0;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_) {
        if (line.text.find(text) != std::string::npos)
            return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int n = 0;
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(text) != std::string::npos)
            ++n;
    }
    return n;
}

}  // namespace engine
