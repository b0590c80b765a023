#pragma once
// Asynchronous web requests. Addresses:
//   file://PATH   read from disk (the app's packaged assets);
//   https://...   through the HTTPS transport, certificates checked;
//   http://...    refused: nothing leaves the device in the clear.
// A request is answered in a later frame (the frame polls every transport
// once, before Start), never inside the call that sent it. Time-outs count the
// World's real time. Tests put a FakeWeb in place of the network.

#include <memory>
#include <string>
#include <string_view>

#include "engine/web/Request.h"
#include "engine/web/Transport.h"

namespace engine::web {

// Whether `text` begins with `lowerPrefix` ("https://"), letters compared
// without case; the prefix is given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix);

class Web {
  public:
    Web() = delete;

    static std::shared_ptr<Request> Send(Method method, std::string url,
                                         RequestOptions options = {});
    static std::shared_ptr<Request> Get(std::string url, RequestOptions options = {}) {
        return Send(Method::Get, std::move(url), std::move(options));
    }
    static std::shared_ptr<Request> Head(std::string url, RequestOptions options = {}) {
        return Send(Method::Head, std::move(url), std::move(options));
    }

    // Sends and waits, polling, at most `wallSeconds` of wall-clock time; a
    // request still running then is dropped and answered with a time-out.
    // For the rare caller that cannot wait for a frame.
    static Response Fetch(Method method, std::string url, RequestOptions options,
                          float wallSeconds);

    // Every http and https request goes to `fake` from now on; null puts the
    // real network back.
    static void UseFake(std::shared_ptr<Transport> fake);

    // Polls every transport and times requests out; the frame calls it.
    static void Poll(double realtimeNow);

    // Whether the network can be tried at all.
    static bool IsReachable();
};

}  // namespace engine::web
