#include "engine/web/FakeWeb.h"

#include <utility>

namespace engine::web {

void FakeWeb::Answer(const std::string& url, Response response) {
    answers_[url] = std::move(response);
}

void FakeWeb::AnswerOk(const std::string& url, std::string body,
                       std::vector<std::pair<std::string, std::string>> headers) {
    Response response;
    response.status = 200;
    response.body = std::move(body);
    response.headers = std::move(headers);
    Answer(url, std::move(response));
}

void FakeWeb::Hang(const std::string& url) {
    hanging_.insert(url);
}

void FakeWeb::Begin(const std::shared_ptr<Request>& request) {
    requested_.push_back(request->url());
    waiting_.push_back(request);
}

void FakeWeb::Poll() {
    std::vector<std::shared_ptr<Request>> still;
    for (const auto& request : waiting_) {
        if (hanging_.contains(request->url())) {
            still.push_back(request);
            continue;
        }
        const auto found = answers_.find(request->url());
        if (found != answers_.end()) {
            request->Finish(found->second);
        } else {
            Response unreachable;
            unreachable.error = "Cannot resolve destination host";
            request->Finish(std::move(unreachable));
        }
    }
    waiting_ = std::move(still);
}

void FakeWeb::Cancel(const Request& request) {
    std::erase_if(waiting_, [&request](const auto& r) { return r.get() == &request; });
}

}  // namespace engine::web
