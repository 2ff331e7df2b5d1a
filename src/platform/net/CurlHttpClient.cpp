/*
 * Runs each GET as an object that owns one easy and one multi handle. The constructor sets the
 * transfer up, and Poll drives it: libcurl calls Receive from inside curl_multi_perform, so the
 * body grows on the polling thread and needs no lock. Success and failure both end in Finish,
 * after which Poll only returns true.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>

namespace platform {

namespace {

// A GET on its own multi handle, so each request can be polled on its own.
class CurlHttpRequest final : public HttpRequest {
public:
    CurlHttpRequest(const std::string& url, std::chrono::milliseconds timeout)
        : easy(curl_easy_init()), multi(curl_multi_init()) {
        if (easy == nullptr || multi == nullptr) {
            Finish("cannot start a request");
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Stops libcurl from using signals for its timeouts, which do not suit a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
        // libcurl keeps this pointer and the one to the request itself, so the object must stay at
        // one address until its handles are gone.
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpRequest::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi, easy);
    }

    ~CurlHttpRequest() override {
        // The easy handle has to leave the multi handle before either is cleaned up. Either may be
        // null if its creation failed.
        if (multi != nullptr && easy != nullptr) curl_multi_remove_handle(multi, easy);
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (multi != nullptr) curl_multi_cleanup(multi);
    }

    bool Poll() override {
        // Also covers a request that failed in the constructor, whose handles may be null and must
        // not reach libcurl.
        if (finished) return true;
        int running = 0;
        if (const CURLMcode code = curl_multi_perform(multi, &running); code != CURLM_OK) {
            Finish(curl_multi_strerror(code));
            return true;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            const CURLcode result = message->data.result;
            if (result != CURLE_OK) {
                // libcurl does not fill the buffer for every error, so the general text for the
                // code stands in.
                Finish(errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result));
                return true;
            }
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            // Redirects are not followed, as is libcurl's default, so a 301 ends here as the
            // failure "HTTP status 301".
            Finish(status >= 200 && status < 300 ? "" : "HTTP status " + std::to_string(status));
            return true;
        }
        return false;
    }

    bool Succeeded() const override { return finished && error.empty(); }
    long Status() const override { return status; }
    const std::string& Body() const override { return body; }
    const std::string& Error() const override { return error; }

private:
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
        auto& request = *static_cast<CurlHttpRequest*>(self);
        const std::size_t bytes = size * count;
        // Checked before appending, so the body never passes the limit of 1048576 bytes: with
        // 1048000 held, a chunk of 576 still fits and one of 577 is refused.
        if (request.body.size() + bytes > CurlHttpClient::MaxBodyBytes) {
            request.tooLarge = true;
            return 0;  // stops the transfer
        }
        request.body.append(data, bytes);
        return bytes;
    }

    // An oversized reply reaches Poll as a mere write error, so tooLarge replaces that text with
    // the real cause.
    void Finish(const std::string& why) {
        finished = true;
        error = tooLarge ? "the reply is larger than " +
                               std::to_string(CurlHttpClient::MaxBodyBytes) + " bytes"
                         : why;
    }

    CURL* easy;
    CURLM* multi;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string body;
    std::string error;
    long status = 0;
    bool finished = false;
    bool tooLarge = false;
};

}  // namespace

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds timeout) : timeout(timeout) {
    static std::once_flag initialized;
    // libcurl's global setup must come before the handles are made, and once is enough for all
    // clients.
    std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::unique_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url) {
    return std::make_unique<CurlHttpRequest>(url, timeout);
}

}  // namespace platform
