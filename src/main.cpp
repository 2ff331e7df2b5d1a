#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/AutoplayRunner.h"
#include "autoplay/Tour.h"
#include "engine/app/App.h"
#include "engine/core/BoundedLogFormatter.h"
#include "game/app/CommandLine.h"
#include "game/app/GameComponents.h"
#include "game/app/ProgressCommand.h"
#include "game/app/ScreenProbe.h"
#include "game/authoring/LiveReload.h"
#include "game/replay/ReplayRun.h"
#include "game/replay/RunRecorder.h"
#include "game/replay/RunRecording.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

// The folder beside the executable that the build copies the resources into.
std::filesystem::path DefaultResources() {
    // SDL allocates this string and the caller frees it, so the path copies it first. Where SDL
    // cannot tell the folder it returns null, and the current directory is used; SDL_free accepts
    // null.
    char* base = SDL_GetBasePath();
    std::filesystem::path folder =
        base != nullptr ? std::filesystem::path(base) : std::filesystem::current_path();
    SDL_free(base);
    return folder / "resources";
}

void PrintDigest(const std::string& digest) {
    std::cout << "Final progress digest: " << digest << std::endl;
}

#ifdef __EMSCRIPTEN__
engine::App* pageApp = nullptr;  // the page's one app, which outlives main
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// For the browser test (scripts/web/browser-test): what is on screen and where to touch it, as
// game::ScreenProbe describes it. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hatchverse_describe_screen() {
    static std::string described;
    described = pageApp != nullptr ? game::ScreenProbe(*pageApp).Describe() : "{}";
    return described.c_str();
}
#endif

int main(int argc, char** argv) {
    const auto startedAt = std::chrono::steady_clock::now();
    const game::CommandLineOutcome parsed =
        game::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.flags) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const game::CommandLine& flags = *parsed.flags;
    const bool headless = flags.headless;
    bool development = flags.development;

    // A line stays readable however long the id or text it names.
    spdlog::set_formatter(std::make_unique<engine::BoundedLogFormatter>("[%H:%M:%S.%e] [%l] %v"));
    const std::filesystem::path resourcesFolder = flags.resources.value_or(DefaultResources());
    if (flags.tourFolder) {
        try {
            autoplay::TourOptions tour;
            tour.folder = *flags.tourFolder;
            tour.resources = resourcesFolder;
            tour.languages = flags.tourLanguages;
            tour.shapes = flags.tourShapes;
            return autoplay::Tour(tour).Run();
        } catch (const std::exception& error) {
            spdlog::critical("{}", error.what());
            return 1;
        }
    }
#ifndef __EMSCRIPTEN__
    if (flags.exportProgress || flags.importProgress || flags.undoImport) {
        game::ProgressCommandOptions progress;
        progress.action = flags.exportProgress   ? game::ProgressCommandOptions::Action::Export
                          : flags.importProgress ? game::ProgressCommandOptions::Action::Import
                                                 : game::ProgressCommandOptions::Action::UndoImport;
        progress.dataDirectory = flags.dataDirectory;
        progress.file = flags.exportProgress.value_or(flags.importProgress.value_or(""));
        progress.resources = resourcesFolder;
        return game::RunProgressCommand(progress, std::cout, std::cerr);
    }
#endif
    if (flags.replayFile) {
        try {
            const game::ReplayOutcome outcome =
                game::ReplayRun(game::RunRecording::Load(*flags.replayFile), resourcesFolder,
                                flags.untilFrame, flags.screenshot);
            spdlog::info("Replayed {} frames of {}", outcome.frames, flags.replayFile->string());
            PrintDigest(outcome.digest);
            if (!outcome.comparable) return 0;
            if (!outcome.matches) {
                spdlog::error("Replay differs from the recording {}", flags.replayFile->string());
                return 1;
            }
            spdlog::info("Replay matches the recording");
            return 0;
        } catch (const std::exception& error) {
            spdlog::critical("{}", error.what());
            return 1;
        }
    }
    try {
        game::LaunchOptions launch;
        launch.dataDirectory = platform::DataDirectory::Prepare(flags.dataDirectory);
        // One copy of the game per data folder, held until the process ends; a second copy
        // stops here before it opens (or changes) anything.
        const platform::DataFolderLock dataFolderLock(launch.dataDirectory);
        launch.language = flags.language;
        launch.randomSeed = flags.seed;
        std::unique_ptr<game::RunRecorder> recorder;
        // The bot's game is always recorded, so whatever its referee finds can be replayed.
        std::optional<std::filesystem::path> recordFile = flags.recordFile;
        if (!recordFile && flags.autoplayMinutes) {
            recordFile = flags.autoplayReport.value_or("pacing-report.txt")
                             .replace_filename("autoplay-recording.jsonl");
        }
        if (recordFile) {
            const game::RunStart start = game::RunRecorder::FixStart(
                launch, flags.width, flags.height, development || flags.autoplayMinutes.has_value(),
                resourcesFolder);
            try {
                recorder = std::make_unique<game::RunRecorder>(*recordFile, start);
                recorder->Install(launch);
            } catch (const std::runtime_error& error) {
                // A recording asked for must be written; the bot's own is a help, not the run.
                if (flags.recordFile) throw;
                spdlog::warn("{}; the bot's game is not recorded", error.what());
                recordFile.reset();
            }
        }
        // The bot plays a fresh game in memory: the player's saves stay untouched, and its
        // play is no player's in analytics or notifications.
        platform::InMemoryPreferenceStore autoplayStore;
        if (flags.autoplayMinutes) {
            launch.preferenceStore = &autoplayStore;
            development = true;
        }

        engine::AppOptions options;
        options.width = flags.width;
        options.height = flags.height;
        options.headless = headless;
        // Nobody hears a headless run: no sound device, so no clip is ever synthesised.
        options.audio = !headless;
        options.development = development;
        options.resources = resourcesFolder;
        options.quitAfterSeconds = flags.seconds;
        options.screenshot = flags.screenshot;
        options.startedAt = startedAt;

#ifdef __EMSCRIPTEN__
        options.canQuit = false;
        // The page goes on calling frames after main has returned: the app lives on.
        engine::App& app = *new engine::App(options);
        pageApp = &app;
#else
        engine::App app(options);
#endif
        game::RegisterGameComponents(app.Components(), launch);
        if (recorder) recorder->Attach(app);
        std::unique_ptr<game::LiveReload> liveReload;
        if (flags.watch) liveReload = std::make_unique<game::LiveReload>(app);
        app.LoadScene("Scenes/Main");
        if (flags.autoplayMinutes) {
            autoplay::AutoplayOptions autoplay;
            autoplay.gameMinutes = *flags.autoplayMinutes;
            autoplay.timeScale = flags.timeScale;
            autoplay.drawEveryFrame = !headless;
            autoplay.quitAfterSeconds = flags.seconds;
            autoplay.strict = flags.autoplayStrict;
            if (flags.autoplayPace) autoplay.actionInterval = *flags.autoplayPace;
            if (flags.autoplayFrameBudget)
                autoplay.frameBudgetMilliseconds = *flags.autoplayFrameBudget;
            if (flags.autoplayReport) autoplay.reportFile = *flags.autoplayReport;
            if (flags.autoplayChart) autoplay.chartFile = *flags.autoplayChart;
            autoplay::AutoplayRunner runner(app, autoplay);
            int code = runner.Run();
            if (flags.screenshot && !app.SaveScreenshot(*flags.screenshot)) code = 1;
            if (recorder) PrintDigest(recorder->Finish());
            if (recordFile && runner.Judge().FailureCount() > 0) {
                spdlog::warn(
                    "Referee: this game is recorded in {}; `hatchverse --replay {}` plays "
                    "it again, `--until FRAME --screenshot FILE` stops at a frame",
                    recordFile->string(), recordFile->string());
            }
            return code;
        }
        const int code = app.Run();
        if (recorder) PrintDigest(recorder->Finish());
        return code;
    } catch (const std::exception& error) {
        spdlog::critical("{}", error.what());
        // A player who started the game from a launcher never sees the console.
        if (!headless) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hatchverse cannot start", error.what(),
                                     nullptr);
        }
        return 1;
    }
}
