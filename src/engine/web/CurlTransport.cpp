#include "engine/web/CurlTransport.h"

#include <curl/curl.h>

#include <map>
#include <string>
#include <utility>

namespace engine::web {

namespace {

struct Transfer {
    std::shared_ptr<Request> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Response response;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    transfer->response.body.append(data, size * count);
    return size * count;
}

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::string line(data, size * count);
    const auto colon = line.find(':');
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (after a redirect): only the last one's headers count.
        transfer->response.headers.clear();
    } else if (colon != std::string::npos) {
        transfer->response.headers.emplace_back(Trimmed(line.substr(0, colon)),
                                                Trimmed(line.substr(colon + 1)));
    }
    return size * count;
}

class CurlTransport : public Transport {
  public:
    CurlTransport() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~CurlTransport() override {
        for (auto& [easy, transfer] : transfers_)
            Release(transfer);
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Begin(const std::shared_ptr<Request>& request) override {
        Transfer transfer;
        transfer.request = request;
        transfer.easy = curl_easy_init();
        CURL* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        if (request->method() == Method::Head)
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        if (request->options().timeoutSeconds > 0.0f) {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                             static_cast<long>(request->options().timeoutSeconds * 1000.0f));
        }
        for (const auto& [name, value] : request->options().headers)
            transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
        if (transfer.headers != nullptr)
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
        auto [it, added] = transfers_.emplace(easy, std::move(transfer));
        Transfer* stored = &it->second;
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, stored);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, stored);
        curl_multi_add_handle(multi_, easy);
    }

    void Poll() override {
        if (transfers_.empty())
            return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            const auto found = transfers_.find(message->easy_handle);
            if (found == transfers_.end())
                continue;
            Transfer& transfer = found->second;
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            transfer.response.status = status;
            if (message->data.result != CURLE_OK)
                transfer.response.error = curl_easy_strerror(message->data.result);
            else if (status >= 400)
                transfer.response.error = "HTTP/1.1 " + std::to_string(status);
            transfer.request->Finish(std::move(transfer.response));
            Release(transfer);
            transfers_.erase(found);
        }
    }

    void Cancel(const Request& request) override {
        for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
            if (it->second.request.get() == &request) {
                Release(it->second);
                transfers_.erase(it);
                return;
            }
        }
    }

  private:
    void Release(Transfer& transfer) {
        curl_multi_remove_handle(multi_, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        curl_slist_free_all(transfer.headers);
        transfer.easy = nullptr;
        transfer.headers = nullptr;
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, Transfer> transfers_;
};

}  // namespace

std::unique_ptr<Transport> MakeHttpsTransport() {
    return std::make_unique<CurlTransport>();
}

}  // namespace engine::web
