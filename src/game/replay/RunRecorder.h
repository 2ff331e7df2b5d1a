#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/replay/RecordingUdpClient.h"
#include "game/replay/RunStart.h"

namespace engine {
class App;
}
namespace platform {
class PreferenceStore;
}

namespace game {

class RecordingPreferenceStore;
struct LaunchOptions;

// Writes what a run of the game needs to repeat itself exactly into a recording file: how it
// started, the saved values it found, every frame's input and time step, the pauses and the
// network's answers; and at the end the progress digest (docs/Replay.md). It sees the game
// through the app's events and through the store and UDP client it hands the start-up.
class RunRecorder final {
public:
    // Throws std::runtime_error naming the file when it cannot be written.
    RunRecorder(const std::filesystem::path& file, const RunStart& start);
    ~RunRecorder();

    // Fixes in `launch` what the run would otherwise read from the device on its own (the random
    // seed, the local clock) and returns the start to record for a run in a window of this size.
    static RunStart FixStart(LaunchOptions& launch, int width, int height, bool development,
                             const std::filesystem::path& resources);

    // Makes the game started with `launch` use the store and UDP client of this recorder.
    void Install(LaunchOptions& launch);
    // Keeps every frame and pause of this app from now on.
    void Attach(engine::App& app);
    // The store the game is to use instead of `device` (again after every reload).
    platform::PreferenceStore& Watch(platform::PreferenceStore& device);
    // The UDP client the game is to use instead of `device`.
    platform::UdpClient& Udp(platform::UdpClient& device);
    // Writes the end of the recording: the frames counted and the digest of the saved roots in
    // the store the game uses now, which it returns. Nothing is kept after it.
    std::string Finish();

private:
    void Write(const nlohmann::json& line);

    std::filesystem::path file;
    std::ofstream out;
    bool finished = false;
    std::size_t frames = 0;
    std::set<std::string> keysSeen;
    std::vector<std::unique_ptr<RecordingPreferenceStore>> stores;  // the last is in use
    std::unique_ptr<RecordingUdpClient> udp;
    engine::Subscription frameTaken;
    engine::Subscription pauseChanged;
    engine::Subscription laidOut;
    bool laidOutSinceFrame = false;
};

}  // namespace game
