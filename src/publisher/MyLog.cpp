/*
 * Builds log lines from a level, a source position and a text, and hands them to the engine log
 * through Write. The public functions differ in level and in whether Format fills the text first.
 * The default Where names their direct caller, so a helper that wraps them must take a Where of
 * its own and pass it on, or the head names the helper.
 */
#include "publisher/MyLog.h"

#include "engine/log/Log.h"

namespace Kz {

namespace {

void Write(engine::LogLevel level, const std::string& head, std::string_view text) {
    engine::Log::Write(level, head + " " + std::string(text));
}

}  // namespace

std::string MyLog::Head(const Where& where) {
    std::string_view name = where.function_name();
    // Cut the parameter list: the parenthesis that matches the last one.
    if (const auto close = name.rfind(')'); close != std::string_view::npos) {
        // Walks back from the last ')' to its own '(', so parameters that hold parentheses
        // themselves are cut whole, and a trailing " const" goes with them.
        int depth = 0;
        for (std::size_t i = close + 1; i-- > 0;) {
            depth += name[i] == ')' ? 1 : name[i] == '(' ? -1 : 0;
            if (depth == 0) {
                name = name.substr(0, i);
                break;
            }
        }
    }
    // Drops the return type: "void Kz::GameCtrl::LoadGame" becomes "Kz::GameCtrl::LoadGame", from
    // which "GameCtrl" and "LoadGame" are taken below. Without any "::" the owner stays empty,
    // giving ".main:12".
    if (const auto blank = name.rfind(' '); blank != std::string_view::npos)
        name = name.substr(blank + 1);
    std::string_view method = name;
    std::string_view owner;
    if (const auto colons = name.rfind("::"); colons != std::string_view::npos) {
        method = name.substr(colons + 2);
        owner = name.substr(0, colons);
        if (const auto outer = owner.rfind("::"); outer != std::string_view::npos)
            owner = owner.substr(outer + 2);
    }
    return std::string(owner) + "." + std::string(method) + ":" + std::to_string(where.line());
}

std::string MyLog::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const auto close = format.find('}', i);
            if (close != std::string_view::npos) {
                const std::string_view index = format.substr(i + 1, close - i - 1);
                std::size_t n = 0;
                bool digits = !index.empty();
                for (const char c : index) {
                    digits = digits && c >= '0' && c <= '9';
                    n = n * 10 + static_cast<std::size_t>(c - '0');
                }
                // With args {"3", "7"}, "{0}/{1}" gives "3/7". Otherwise just the '{' is copied
                // and the scan goes on behind it, so the "{0}" inside "{a{0}" is still replaced.
                // Inserted text is not scanned again.
                if (digits && n < args.size()) {
                    out += args[n];
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

void MyLog::Log(std::string_view message, Where where) {
    Write(engine::LogLevel::Info, Head(where), message);
}

void MyLog::LogWarning(std::string_view message, Where where) {
    Write(engine::LogLevel::Warning, Head(where), message);
}

void MyLog::LogError(std::string_view message, Where where) {
    Write(engine::LogLevel::Error, Head(where), message);
}

void MyLog::LogFormat(std::string_view format, const std::vector<std::string>& args, Where where) {
    Write(engine::LogLevel::Info, Head(where), Format(format, args));
}

void MyLog::LogWarningFormat(std::string_view format, const std::vector<std::string>& args,
                             Where where) {
    Write(engine::LogLevel::Warning, Head(where), Format(format, args));
}

void MyLog::LogErrorFormat(std::string_view format, const std::vector<std::string>& args,
                           Where where) {
    Write(engine::LogLevel::Error, Head(where), Format(format, args));
}

}  // namespace Kz
