#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "game/core/IWorldTimeProvider.h"

namespace platform {
class HttpClient;
}

namespace game {

class IRoutineHost;

// The world time from a web time service: an HTTP GET of "/api/timezone/Europe/Moscow.txt" at
// the configured address, run as a routine on the routine host that polls the request once per
// frame, so the answer comes in a later frame and the game never waits on it.
class WorldTimeApiProvider final : public IWorldTimeProvider {
public:
    static constexpr const char* Path = "/api/timezone/Europe/Moscow.txt";

    // `routineHost` and `httpClient` must outlive the requests; the provider itself need not.
    WorldTimeApiProvider(IRoutineHost& routineHost, platform::HttpClient& httpClient,
                         std::string address);

    void GetWorldTime(SuccessCallback succesCallback, ErrorCallback errorCallback) override;

    const std::string& Url() const { return url; }

private:
    static engine::Routine RequestWorldTime(platform::HttpClient& httpClient, std::string url,
                                            SuccessCallback succesCallback,
                                            ErrorCallback errorCallback);

    IRoutineHost& routineHost;
    platform::HttpClient& httpClient;
    std::string url;
};

}  // namespace game
