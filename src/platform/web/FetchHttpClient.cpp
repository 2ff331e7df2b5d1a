/*
 * Starts a GET with emscripten_fetch and lets the browser's callbacks record the outcome in a
 * heap-allocated state that the request object reads when polled. Request and callback share that
 * state, and the later of the two frees it: the destructor once the fetch has finished, or Finish
 * when the request was dropped first.
 */
#include "platform/web/FetchHttpClient.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string>

namespace platform {

namespace {

// What the browser's callbacks fill in. Owned by the request until it is dropped while still
// in flight; then the last callback frees it.
struct FetchState {
    bool finished = false;
    bool abandoned = false;
    long status = 0;
    std::string body;
    std::string error;
};

void Finish(emscripten_fetch_t* fetch, bool answered) {
    auto* state = static_cast<FetchState*>(fetch->userData);
    if (!state->abandoned) {
        state->finished = true;
        state->status = fetch->status;
        // A 404 leaves the body empty and gives "HTTP status 404"; status 0 means that no HTTP
        // reply came at all.
        if (answered && fetch->status >= 200 && fetch->status < 300) {
            // A reply of exactly 1048576 bytes is accepted, one byte more is refused. The status
            // stays as received, so callers must ask Succeeded, not Status.
            if (fetch->numBytes > FetchHttpClient::MaxBodyBytes) {
                state->error = "a reply larger than " +
                               std::to_string(FetchHttpClient::MaxBodyBytes) + " bytes";
            } else {
                state->body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
            }
        } else if (fetch->status != 0) {
            state->error = "HTTP status " + std::to_string(fetch->status);
        } else {
            state->error = std::string("no answer from ") + fetch->url;
        }
    } else {
        delete state;
    }
    // Closing frees the fetch and its data, so the body has to be copied before this.
    emscripten_fetch_close(fetch);
}

class FetchHttpRequest final : public HttpRequest {
public:
    FetchHttpRequest(const std::string& url, std::chrono::milliseconds timeout)
        : state(new FetchState) {
        if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
            // No fetch starts and no callback will come, so the state is marked finished here:
            // Poll is true at once and the destructor frees it.
            state->finished = true;
            state->error = "not an http or https address: " + url;
            return;
        }
        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strcpy(attributes.requestMethod, "GET");
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attributes.timeoutMSecs = static_cast<unsigned long>(timeout.count());
        attributes.userData = state;
        // The callbacks are plain C function pointers and can capture nothing, so the state
        // reaches them through userData.
        attributes.onsuccess = [](emscripten_fetch_t* fetch) { Finish(fetch, true); };
        attributes.onerror = [](emscripten_fetch_t* fetch) { Finish(fetch, false); };
        emscripten_fetch(&attributes, url.c_str());
    }
    ~FetchHttpRequest() override {
        if (state->finished) {
            delete state;
        } else {
            state->abandoned = true;  // freed by the callback still to come
        }
    }
    FetchHttpRequest(const FetchHttpRequest&) = delete;
    FetchHttpRequest& operator=(const FetchHttpRequest&) = delete;

    bool Poll() override { return state->finished; }
    bool Succeeded() const override { return state->finished && state->error.empty(); }
    long Status() const override { return state->status; }
    const std::string& Body() const override { return state->body; }
    const std::string& Error() const override { return state->error; }

private:
    FetchState* state;
};

}  // namespace

FetchHttpClient::FetchHttpClient(std::chrono::milliseconds timeout) : timeout(timeout) {}

std::unique_ptr<HttpRequest> FetchHttpClient::Get(const std::string& url) {
    return std::make_unique<FetchHttpRequest>(url, timeout);
}

}  // namespace platform
