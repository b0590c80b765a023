#pragma once
// Errors in the authored data that the game must not start with. An id
// defined twice leaves one of its two definitions unreachable and makes every
// reference to it (the save's, another file's) ambiguous, so unlike a bad
// value it has no fallback that plays: the load keeps the first definition,
// logs an error naming the id and the file, and the start-up refuses to go on.
// Values that make the level loop impossible (a pack without box slots) are
// refused the same way.

#include <string>
#include <string_view>
#include <vector>

namespace content {

// Collects the fatal errors reported on this thread while it lives, under
// the name of the file being read; the innermost scope collects.
class DataErrorScope {
  public:
    DataErrorScope(std::vector<std::string>& sink, std::string file);
    ~DataErrorScope();
    DataErrorScope(const DataErrorScope&) = delete;
    DataErrorScope& operator=(const DataErrorScope&) = delete;

  private:
    friend void ReportFatalDataError(std::string_view what, std::string_view kept);
    DataErrorScope* outer_ = nullptr;
    std::vector<std::string>& sink_;
    std::string file_;
};

// Logs the error "<file>: duplicate <kind> id '<id>'" and hands it to the
// innermost scope (outside every scope it is only logged, without a file).
void ReportDuplicateId(std::string_view kind, std::string_view id);

// Logs "<file>: <what>; <kept> and the game does not start until it is mended"
// and hands "<file>: <what>" to the innermost scope.
void ReportFatalDataError(std::string_view what, std::string_view kept);

}  // namespace content
