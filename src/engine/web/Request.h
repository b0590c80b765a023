#pragma once
// One web request and its answer. The web layer hands out shared handles; a
// request finishes once (later answers are ignored), never inside the call
// that sent it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::web {

enum class Method { Get, Head };

struct RequestOptions {
    std::vector<std::pair<std::string, std::string>> headers;  // sent as given
    float timeoutSeconds = 0.0f;  // real time the request may take; 0 waits for ever
};

struct Response {
    long status = 0;  // the HTTP status; 200 for a file that was read
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
    std::string error;                                         // empty when the request succeeded
};

class Request {
  public:
    Request(Method method, std::string url, RequestOptions options, double startedAt)
        : method_(method),
          url_(std::move(url)),
          options_(std::move(options)),
          startedAt_(startedAt) {}

    Method method() const { return method_; }
    const std::string& url() const { return url_; }
    const RequestOptions& options() const { return options_; }
    // Real time (seconds since start) at which it was sent.
    double startedAt() const { return startedAt_; }

    bool isDone() const { return done_; }
    // Done without a network, file or HTTP error.
    bool succeeded() const { return done_ && response_.error.empty(); }
    // Valid once done; empty before.
    const Response& response() const { return response_; }
    // The first response header of that name, compared without case.
    std::optional<std::string> Header(std::string_view name) const;

    // The transport's answer; only the first one counts.
    void Finish(Response response);

  private:
    Method method_;
    std::string url_;
    RequestOptions options_;
    double startedAt_;
    bool done_ = false;
    Response response_;
};

}  // namespace engine::web
