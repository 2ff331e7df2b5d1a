#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "game/replay/RunRecording.h"

namespace game {

// How a replay ended: the frames it played, the digest of the progress it left, and whether
// that is what the recorded run left.
struct ReplayOutcome {
    std::size_t frames = 0;
    std::string digest;
    // The recording ended cleanly and the replay played it all: the digests can be compared.
    bool comparable = false;
    bool matches = false;
};

// Plays `recording` back as docs/Replay.md tells: headless on a fixed clock, in the recorded
// window, language and time zone, on an in-memory copy of the saved values the run started from
// and a data folder of its own that is removed afterwards (nobody's progress changes). Stops
// after `lastFrame` when given, and writes `screenshot` there. Throws what the game's start
// throws.
ReplayOutcome ReplayRun(const RunRecording& recording, const std::filesystem::path& resources,
                        std::optional<std::size_t> lastFrame = std::nullopt,
                        const std::optional<std::filesystem::path>& screenshot = std::nullopt);

// The SHA-256 of the data file a run plays with, in hex: a replay on other data is no replay.
std::string DatabaseDigest(const std::filesystem::path& resources);

}  // namespace game
