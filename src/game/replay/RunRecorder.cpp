#include "game/replay/RunRecorder.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/app/App.h"
#include "game/replay/ProgressDigest.h"
#include "game/replay/RecordingLines.h"
#include "game/replay/RecordingPreferenceStore.h"

namespace game {

RunRecorder::RunRecorder(const std::filesystem::path& recordingFile, const RunStart& start)
    : file(recordingFile), out(recordingFile, std::ios::binary | std::ios::trunc) {
    if (!out) throw std::runtime_error("Cannot write the recording " + file.string());
    Write(recording_lines::Start(start));
}

RunRecorder::~RunRecorder() = default;

void RunRecorder::Write(const nlohmann::json& line) {
    if (finished) return;
    out << line.dump() << '\n';
}

void RunRecorder::Attach(engine::App& app) {
    frameTaken = app.FrameInputTaken.Subscribe([this](const engine::FrameInput& frame) {
        ++frames;
        Write(recording_lines::Frame(frame));
    });
    pauseChanged = app.PauseChanged.Subscribe(
        [this](bool paused, double realTime) { Write(recording_lines::Pause(paused, realTime)); });
}

platform::PreferenceStore& RunRecorder::Watch(platform::PreferenceStore& device) {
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
        digest = ProgressDigest(*stores.back());
    }
    Write(recording_lines::End(frames, digest));
    finished = true;
    frameTaken.Reset();
    pauseChanged.Reset();
    out.flush();
    if (!out) throw std::runtime_error("Cannot write the recording " + file.string());
    spdlog::info("Recording of {} frames written to {}", frames, file.string());
    return digest;
}

}  // namespace game
