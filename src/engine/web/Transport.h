#pragma once
// How a kind of address is fetched (files, HTTPS, the tests' fake). A
// transport answers through Request::Finish, from Poll, never from Begin.

#include <memory>
#include <string>
#include <vector>

#include "engine/web/Request.h"

namespace engine::web {

class Transport {
  public:
    virtual ~Transport() = default;
    virtual void Begin(const std::shared_ptr<Request>& request) = 0;
    // Advances the transfers; the web layer calls it once per frame.
    virtual void Poll() = 0;
    // Drops a request that timed out; its answer, should it come, is ignored.
    virtual void Cancel(const Request& request) = 0;
    // Whether it takes `url` although another transport would (a fake that
    // scripts a file address).
    virtual bool Claims(const std::string& /*url*/) const { return false; }
};

// Answers what it was given on the next poll: file reads and refusals.
class QueuedTransport : public Transport {
  public:
    void Begin(const std::shared_ptr<Request>& request) override;
    void Poll() override;
    void Cancel(const Request& request) override;

  protected:
    // The answer for a request; called at its first poll.
    virtual Response Answer(const Request& request) = 0;

  private:
    std::vector<std::shared_ptr<Request>> waiting_;
};

}  // namespace engine::web
