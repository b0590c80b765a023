#pragma once
// Log lines headed by the calling class, method and line: "GameCtrl.LoadGame:42".

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace Kz {

class MyLog {
  public:
    MyLog() = delete;
    using Where = std::source_location;

    // "{head} {message}".
    static void Log(std::string_view message, Where where = Where::current());
    static void LogWarning(std::string_view message, Where where = Where::current());
    static void LogError(std::string_view message, Where where = Where::current());
    // "{head} {format with {0}, {1}, ... replaced by args}".
    static void LogFormat(std::string_view format, const std::vector<std::string>& args,
                          Where where = Where::current());
    static void LogWarningFormat(std::string_view format, const std::vector<std::string>& args,
                                 Where where = Where::current());
    static void LogErrorFormat(std::string_view format, const std::vector<std::string>& args,
                               Where where = Where::current());

    // "Class.Method:line" of `where`.
    static std::string Head(const Where& where);
    // `format` with each "{n}" replaced by args[n]; unknown indices stay.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);
};

}  // namespace Kz
