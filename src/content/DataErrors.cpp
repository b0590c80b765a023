/*
 * Routes fatal data errors to the file being read. Scopes form a per-thread stack linked through
 * outer_, and a report is logged and then stored in the sink of the top scope.
 */
#include "content/DataErrors.h"

#include <utility>

#include "engine/log/Log.h"

namespace content {

namespace {

thread_local DataErrorScope* innermostScope = nullptr;

}  // namespace

DataErrorScope::DataErrorScope(std::vector<std::string>& sink, std::string file)
    : outer_(innermostScope), sink_(sink), file_(std::move(file)) {
    // outer_ has already saved the previous scope, which the destructor restores; scopes must
    // therefore end in reverse order, as local variables do.
    innermostScope = this;
}

DataErrorScope::~DataErrorScope() {
    innermostScope = outer_;
}

void ReportDuplicateId(std::string_view kind, std::string_view id) {
    ReportFatalDataError("duplicate " + std::string(kind) + " id '" + std::string(id) + "'",
                         "the first is kept");
}

void ReportFatalDataError(std::string_view what, std::string_view kept) {
    if (innermostScope == nullptr) {
        engine::Log::Error(std::string(what) + "; " + std::string(kept));
        return;
    }
    std::string error = innermostScope->file_ + ": " + std::string(what);
    engine::Log::Error(error + "; " + std::string(kept) +
                       " and the game does not start until it is mended");
    innermostScope->sink_.push_back(std::move(error));
}

}  // namespace content
