/*
 * Fetches the world time over HTTP. GetWorldTime starts a routine that polls the request each
 * frame and gives the body to WorldTimeApiReply; a failed request and a body without a readable
 * time both end in the error callback.
 */
#include "game/time/WorldTimeApiProvider.h"

#include <spdlog/spdlog.h>

#include "engine/routines/NextFrame.h"
#include "game/core/IRoutineHost.h"
#include "game/time/WorldTimeApiReply.h"
#include "platform/net/HttpClient.h"

namespace game {

WorldTimeApiProvider::WorldTimeApiProvider(IRoutineHost& routineHost,
                                           platform::HttpClient& httpClient, std::string address)
    : routineHost(routineHost), httpClient(httpClient), url(std::move(address)) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    // The trailing slashes are gone by now, so "host//" and "host" both give
    // "host/api/timezone/Europe/Moscow.txt".
    url += Path;
}

void WorldTimeApiProvider::GetWorldTime(SuccessCallback succesCallback,
                                        ErrorCallback errorCallback) {
    routineHost.StartRoutine(
        RequestWorldTime(httpClient, url, std::move(succesCallback), std::move(errorCallback)));
}

// Static, with its own copies of the URL and callbacks, so that it can run on after the provider
// is gone; the HTTP client is only referenced.
engine::Routine WorldTimeApiProvider::RequestWorldTime(platform::HttpClient& httpClient,
                                                       std::string url,
                                                       SuccessCallback succesCallback,
                                                       ErrorCallback errorCallback) {
    // The request is released when the routine ends, whichever way it ends.
    const std::unique_ptr<platform::HttpRequest> request = httpClient.Get(url);
    while (!request->Poll()) co_await engine::NextFrame{};
    if (!request->Succeeded()) {
        spdlog::warn("Error: {}", request->Error());
        errorCallback();
        co_return;
    }
    spdlog::info("Received: {}", request->Body());
    if (const auto worldTime = WorldTimeApiReply::ReadUtcDateTime(request->Body())) {
        succesCallback(*worldTime);
    } else {
        errorCallback();
    }
}

}  // namespace game
