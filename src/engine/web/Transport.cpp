#include "engine/web/Transport.h"

#include <utility>
#include <vector>

namespace engine::web {

void QueuedTransport::Begin(const std::shared_ptr<Request>& request) {
    waiting_.push_back(request);
}

void QueuedTransport::Poll() {
    std::vector<std::shared_ptr<Request>> due;
    due.swap(waiting_);
    for (const auto& request : due) {
        if (!request->isDone())
            request->Finish(Answer(*request));
    }
}

void QueuedTransport::Cancel(const Request& request) {
    std::erase_if(waiting_, [&request](const auto& r) { return r.get() == &request; });
}

}  // namespace engine::web
