/*
 * Collects a run's events and writes them as lines in the order they happen. FixStart settles the
 * seed and clock, the constructor writes the start line, Install and Attach connect the recorder
 * to the game, and Finish closes the file's content. The store, the UDP client and the app events
 * all meet in Write, so their order in the file is the order of the run.
 */
#include "game/replay/RunRecorder.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <random>
#include <stdexcept>

#include "engine/app/App.h"
#include "game/app/LaunchOptions.h"
#include "game/replay/ProgressDigest.h"
#include "game/replay/RecordingLines.h"
#include "game/replay/RecordingPreferenceStore.h"
#include "game/replay/ReplayRun.h"
#include "platform/locale/SdlSystemLanguageProvider.h"

namespace game {

// An existing file is emptied. The start goes out at once because Load reads the first line as the
// start.
RunRecorder::RunRecorder(const std::filesystem::path& recordingFile, const RunStart& start)
    : file(recordingFile), out(recordingFile, std::ios::binary | std::ios::trunc) {
    if (!out) throw std::runtime_error("Cannot write the recording " + file.string());
    Write(recording_lines::Start(start));
}

// Defined here, where RecordingPreferenceStore is a complete type; the header just declares it,
// and the vector of unique_ptr needs the whole type to destroy it.
RunRecorder::~RunRecorder() = default;

RunStart RunRecorder::FixStart(LaunchOptions& launch, int width, int height, bool development,
                               const std::filesystem::path& resources) {
    // Values already set by the caller are kept. A chosen one is stored back in the options, so
    // the game uses the very seed and time that are recorded.
    if (!launch.randomSeed) launch.randomSeed = std::random_device{}();
    if (!launch.deviceTimeAtStart) launch.deviceTimeAtStart = DateTime::Now();
    RunStart start;
    start.build = HATCHVERSE_VERSION;
    start.seed = *launch.randomSeed;
    start.deviceTime = *launch.deviceTimeAtStart;
    const double offsetMinutes = (DateTime::Now() - DateTime::UtcNow()).TotalMinutes();
    // The two clock readings are not taken at the same instant, so the difference is slightly off.
    // Rounding to whole minutes mends that: 539.9999 becomes 540, or 32400 seconds.
    start.utcOffsetSeconds = static_cast<int>(std::lround(offsetMinutes)) * 60;
    start.width = width;
    start.height = height;
    start.language =
        launch.language.value_or(platform::SdlSystemLanguageProvider().SystemLanguage());
    start.development = development;
    start.databaseDigest = DatabaseDigest(resources);
    return start;
}

// The callbacks hold a pointer to this recorder, so it must stay alive as long as the game may
// call them.
void RunRecorder::Install(LaunchOptions& launch) {
    launch.watchStore = [this](platform::PreferenceStore& device) -> platform::PreferenceStore& {
        return Watch(device);
    };
    launch.watchUdp = [this](platform::UdpClient& device) -> platform::UdpClient& {
        return Udp(device);
    };
}

void RunRecorder::Write(const nlohmann::json& line) {
    // Stores and requests can still report after Finish, and Load rejects a recording with a line
    // after its end.
    if (finished) return;
    out << line.dump() << '\n';
}

void RunRecorder::Attach(engine::App& app) {
    frameTaken = app.FrameInputTaken.Subscribe([this](const engine::FrameInput& frame) {
        ++frames;
        laidOutSinceFrame = false;
        Write(recording_lines::Frame(frame));
    });
    // Laying out twice between two frames changes nothing: once is written.
    laidOut = app.BeforeRender.Subscribe([this] {
        if (laidOutSinceFrame) return;
        laidOutSinceFrame = true;
        Write(recording_lines::LaidOut());
    });
    pauseChanged = app.PauseChanged.Subscribe(
        [this](bool paused, double realTime) { Write(recording_lines::Pause(paused, realTime)); });
}

platform::PreferenceStore& RunRecorder::Watch(platform::PreferenceStore& device) {
    // Earlier stores are kept, so references already handed out stay valid. They share keysSeen,
    // which is what stops a key from being reported again after a reload.
    stores.push_back(std::make_unique<RecordingPreferenceStore>(
        device, keysSeen, [this](const std::string& key, const std::optional<std::string>& value) {
            Write(recording_lines::FirstRead(key, value));
        }));
    return *stores.back();
}

platform::UdpClient& RunRecorder::Udp(platform::UdpClient& device) {
    udp = std::make_unique<RecordingUdpClient>(
        device, [this](const UdpAnswer& answer) { Write(recording_lines::Udp(answer)); });
    return *udp;
}

std::string RunRecorder::Finish() {
    std::string digest;
    if (!stores.empty()) {
        stores.back()->Flush();
        // Reading through the recording store reports saved roots the game never touched as first
        // reads. Those lines must come before the end line. Without a store the digest stays
        // empty.
        digest = ProgressDigest(*stores.back());
    }
    Write(recording_lines::End(frames, digest));
    // Set after the end line, which Write would otherwise drop.
    finished = true;
    frameTaken.Reset();
    pauseChanged.Reset();
    laidOut.Reset();
    // Buffered text may fail to reach the file only now, so the stream is checked after the flush.
    out.flush();
    if (!out) throw std::runtime_error("Cannot write the recording " + file.string());
    spdlog::info("Recording of {} frames written to {}", frames, file.string());
    return digest;
}

}  // namespace game
