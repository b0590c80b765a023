#include "engine/web/Web.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/web/CurlTransport.h"

namespace engine::web {

namespace {

class FileTransport : public QueuedTransport {
  protected:
    Response Answer(const Request& request) override {
        const std::string path = request.url().substr(std::string_view("file://").size());
        Response response;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            response.error = "Cannot open file: " + path;
            return response;
        }
        std::ostringstream text;
        text << in.rdbuf();
        response.status = 200;
        response.headers.emplace_back("Content-Length", std::to_string(text.str().size()));
        if (request.method() == Method::Get)
            response.body = text.str();
        return response;
    }
};

class RefusingTransport : public QueuedTransport {
  protected:
    Response Answer(const Request& request) override {
        Response response;
        if (StartsWithNoCase(request.url(), "http://"))
            response.error = "Plain http is refused; the address must use https";
        else
            response.error = "Unsupported address: " + request.url();
        return response;
    }
};

struct Pending {
    std::shared_ptr<Request> request;
    Transport* transport = nullptr;
};

struct WebState {
    FileTransport files;
    RefusingTransport refused;
    std::unique_ptr<Transport> https;
    std::shared_ptr<Transport> fake;
    std::vector<Pending> pending;

    Transport& For(const std::string& url) {
        if (fake && fake->Claims(url))
            return *fake;
        if (StartsWithNoCase(url, "file://"))
            return files;
        const bool secure = StartsWithNoCase(url, "https://");
        if (fake && (secure || StartsWithNoCase(url, "http://")))
            return *fake;
        if (!secure)
            return refused;
        if (!https)
            https = MakeHttpsTransport();
        return *https;
    }
};

WebState& State() {
    static WebState state;
    return state;
}

// Polls the web layer once a frame, before Start.
class WebPump : public WorldSystem {
  public:
    explicit WebPump(World& world) : world_(world) {}
    void EarlyFrame() override { Web::Poll(world_.time().realtimeSinceStartup); }

  private:
    World& world_;
};

void PollTransports(WebState& state) {
    state.files.Poll();
    state.refused.Poll();
    if (state.https)
        state.https->Poll();
    if (state.fake)
        state.fake->Poll();
}

void TimeOut(Pending& pending) {
    Response timedOut;
    timedOut.error = "Request timeout";
    pending.transport->Cancel(*pending.request);
    pending.request->Finish(std::move(timedOut));
}

}  // namespace

bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != lowerPrefix[i])
            return false;
    }
    return true;
}

std::shared_ptr<Request> Web::Send(Method method, std::string url, RequestOptions options) {
    World* world = World::TryCurrent();
    const double now = world != nullptr ? world->time().realtimeSinceStartup : 0.0;
    if (world != nullptr)
        world->GetSystem<WebPump>();
    auto request = std::make_shared<Request>(method, std::move(url), std::move(options), now);
    WebState& state = State();
    Transport& transport = state.For(request->url());
    state.pending.push_back({request, &transport});
    transport.Begin(request);
    return request;
}

Response Web::Fetch(Method method, std::string url, RequestOptions options, float wallSeconds) {
    const auto request = Send(method, std::move(url), std::move(options));
    const auto start = std::chrono::steady_clock::now();
    const auto limit = std::chrono::duration<double>(wallSeconds);
    while (!request->isDone()) {
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        Poll(request->startedAt() + waited.count());
        if (request->isDone())
            break;
        if (waited >= limit) {
            for (Pending& pending : State().pending) {
                if (pending.request == request)
                    TimeOut(pending);
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request->response();
}

void Web::UseFake(std::shared_ptr<Transport> fake) {
    WebState& state = State();
    // Requests the old fake held can no longer be answered.
    if (state.fake) {
        const Transport* old = state.fake.get();
        std::erase_if(state.pending, [old](const Pending& p) { return p.transport == old; });
    }
    state.fake = std::move(fake);
}

void Web::Poll(double realtimeNow) {
    WebState& state = State();
    PollTransports(state);
    for (Pending& pending : state.pending) {
        const float limit = pending.request->options().timeoutSeconds;
        if (!pending.request->isDone() && limit > 0.0f &&
            realtimeNow - pending.request->startedAt() >= static_cast<double>(limit)) {
            TimeOut(pending);
        }
    }
    std::erase_if(state.pending, [](const Pending& p) { return p.request->isDone(); });
}

bool Web::IsReachable() {
    return true;
}

}  // namespace engine::web
