#pragma once
// The network as tests script it: answers by address, addresses that never
// answer, and the list of what was asked. Installed with Web::UseFake, it
// takes every http and https request, and the file addresses it was given answers for;
// other file addresses stay real.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/web/Transport.h"

namespace engine::web {

class FakeWeb : public Transport {
  public:
    // Every later request to `url` gets `response` (on the next poll).
    void Answer(const std::string& url, Response response);
    // A reply of status 200 with `body` and `headers`.
    void AnswerOk(const std::string& url, std::string body,
                  std::vector<std::pair<std::string, std::string>> headers = {});
    // Requests to `url` never finish.
    void Hang(const std::string& url);

    // The addresses requested, in order.
    const std::vector<std::string>& Requested() const { return requested_; }

    void Begin(const std::shared_ptr<Request>& request) override;
    void Poll() override;
    void Cancel(const Request& request) override;
    // Scripted file addresses are answered here too.
    bool Claims(const std::string& url) const override {
        return answers_.contains(url) || hanging_.contains(url);
    }

  private:
    std::map<std::string, Response> answers_;
    std::set<std::string> hanging_;
    std::vector<std::string> requested_;
    std::vector<std::shared_ptr<Request>> waiting_;
};

}  // namespace engine::web
