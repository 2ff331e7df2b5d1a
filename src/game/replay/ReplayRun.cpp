/*
 * Replays a recording in a headless app and compares the progress it leaves with the recorded end.
 * The time zone, the store's contents and the launch options are set before the app exists,
 * because the game starts from them. RunReplayer then drives the frames, and the digest is taken
 * from the in-memory store.
 */
#include "game/replay/ReplayRun.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/app/App.h"
#include "game/app/GameComponents.h"
#include "game/app/LaunchOptions.h"
#include "game/replay/ProgressDigest.h"
#include "game/replay/RunReplayer.h"
#include "platform/purchases/HexText.h"
#include "platform/purchases/Sha256.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace game {

namespace {

// The device's time zone fixed at the recorded offset, so that local times come out as they
// did in the recorded run on any machine.
void UseTimeZone(int utcOffsetSeconds) {
    // The sign is handled apart from the size. An offset of 34200 seconds is 570 minutes and gives
    // "REC-9:30"; -12600 gives "REC+3:30".
    const int minutes = std::abs(utcOffsetSeconds) / 60;
    // POSIX counts the offset west of Greenwich: UTC+9 is "-9".
    const std::string zone = "REC" + std::string(utcOffsetSeconds > 0 ? "-" : "+") +
                             std::to_string(minutes / 60) + ":" + std::to_string(minutes % 60);
    setenv("TZ", zone.c_str(), 1);
    // Makes the C library take up the changed TZ. The setting holds for the whole process and is
    // not put back after the replay.
    tzset();
}

}  // namespace

std::string DatabaseDigest(const std::filesystem::path& resources) {
    std::ifstream in(resources / "Database.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return platform::HexText(platform::Sha256::Hash(text.str()));
}

ReplayOutcome ReplayRun(const RunRecording& recording, const std::filesystem::path& resources,
                        std::optional<std::size_t> lastFrame,
                        const std::optional<std::filesystem::path>& screenshot) {
    const RunStart& start = recording.Start();
    // Other data is no reason to stop: the replay goes on after the warning, and its result may
    // differ.
    if (start.databaseDigest != DatabaseDigest(resources)) {
        spdlog::warn("Replay: {} is not the data the run was recorded with",
                     (resources / "Database.json").string());
    }
    UseTimeZone(start.utcOffsetSeconds);
    // The random number keeps replays that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("hatchverse-replay-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    RunReplayer replayer(recording);
    platform::InMemoryPreferenceStore store;
    replayer.SeedStore(store);
    LaunchOptions launch;
    launch.dataDirectory = folder;
    // The options borrow the store and the replayer's UDP client, so both are declared outside the
    // block the app lives in.
    launch.preferenceStore = &store;
    launch.udpClient = &replayer.Udp();
    launch.randomSeed = start.seed;
    launch.language = start.language;
    launch.deviceTimeAtStart = start.deviceTime;
    engine::AppOptions options;
    options.width = start.width;
    options.height = start.height;
    options.headless = true;
    options.audio = false;
    options.development = start.development;
    options.resources = resources;
    ReplayOutcome outcome;
    try {
        // Declared inside the try block so that the app is gone before its data folder is removed,
        // whether the replay ends normally or throws.
        engine::App app(options);
        RegisterGameComponents(app.Components(), launch);
        app.LoadScene("Scenes/Main");
        outcome.frames = replayer.Play(app, lastFrame);
        if (screenshot) app.SaveScreenshot(*screenshot);
        store.Flush();
        outcome.digest = ProgressDigest(store);
    } catch (...) {
        std::filesystem::remove_all(folder);
        throw;
    }
    std::filesystem::remove_all(folder);
    const std::optional<RunRecording::End>& end = recording.Ending();
    // A replay given a last frame is not compared, even if that frame is the recording's last.
    outcome.comparable = end.has_value() && !lastFrame;
    // The end is looked into only when comparable, which implies that it is there. Equal digests
    // are not enough: 599 frames played against 600 recorded is no match.
    outcome.matches =
        outcome.comparable && end->digest == outcome.digest && end->frames == outcome.frames;
    return outcome;
}

}  // namespace game
