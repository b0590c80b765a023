#include "content/DataErrors.h"

#include <utility>

#include "engine/log/Log.h"

namespace content {

namespace {

thread_local DataErrorScope* innermostScope = nullptr;

}  // namespace

DataErrorScope::DataErrorScope(std::vector<std::string>& sink, std::string file)
    : outer_(innermostScope), sink_(sink), file_(std::move(file)) {
    innermostScope = this;
}

DataErrorScope::~DataErrorScope() {
    innermostScope = outer_;
}

void ReportDuplicateId(std::string_view kind, std::string_view id) {
    std::string what = "duplicate " + std::string(kind) + " id '" + std::string(id) + "'";
    if (innermostScope == nullptr) {
        engine::Log::Error(what + "; the first is kept");
        return;
    }
    std::string error = innermostScope->file_ + ": " + what;
    engine::Log::Error(error +
                       "; the first is kept and the game does not start until one is renamed");
    innermostScope->sink_.push_back(std::move(error));
}

}  // namespace content
