#pragma once

#include <cstddef>
#include <optional>

#include "game/replay/ReplayUdpClient.h"
#include "game/replay/RunRecording.h"

namespace engine {
class App;
}
namespace platform {
class PreferenceStore;
}

namespace game {

// Plays a recording back on an app started as the recorded one was: the same saved values,
// network answers, frames, time steps and pauses, on a fixed clock (docs/Replay.md).
class RunReplayer final {
public:
    explicit RunReplayer(const RunRecording& recording);

    // Puts the saved values the recorded run found into `store`, which the game is to use.
    void SeedStore(platform::PreferenceStore& store) const;
    // The network the game is to use: it answers as the recorded run's did.
    platform::UdpClient& Udp() { return udp; }
    // Plays the recorded steps on `app`, stopping after frame `lastFrame` (counted from 1)
    // when one is given, or when the game quits. Returns the number of frames played.
    std::size_t Play(engine::App& app, std::optional<std::size_t> lastFrame = std::nullopt);

private:
    const RunRecording& recording;
    ReplayUdpClient udp;
};

}  // namespace game
