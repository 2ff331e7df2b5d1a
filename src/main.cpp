#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/AutoplayRunner.h"
#include "autoplay/Tour.h"
#include "engine/app/App.h"
#include "game/app/GameComponents.h"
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
    char* base = SDL_GetBasePath();
    std::filesystem::path folder =
        base != nullptr ? std::filesystem::path(base) : std::filesystem::current_path();
    SDL_free(base);
    return folder / "resources";
}

void PrintDigest(const std::string& digest) {
    std::cout << "Final progress digest: " << digest << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    const auto startedAt = std::chrono::steady_clock::now();
    CLI::App cli{"Hatchverse: eggs fall, creatures hatch, equal creatures merge."};
    cli.set_version_flag("--version", std::string("Hatchverse v") + HATCHVERSE_VERSION);

    std::optional<std::string> dataDir;
    std::optional<std::string> language;
    std::optional<std::string> resources;
    std::optional<std::string> screenshot;
    std::optional<double> seconds;
    std::string window = "540x960";
    bool headless = false;
    bool development = false;
    cli.add_option(
        "--data-dir", dataDir,
        "Where saves live (default $XDG_DATA_HOME/hatchverse, else ~/.local/share/hatchverse)");
    cli.add_flag("--headless", headless, "Draw off-screen with the software renderer, no window");
    cli.add_option("--seconds", seconds, "Quit after this many seconds")
        ->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", screenshot,
                   "Write a PNG of the last frame (after --seconds, or at exit)");
    cli.add_option("--window", window, "Window size WxH")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                const std::size_t x = text.find('x');
                try {
                    if (x == std::string::npos || std::stoi(text.substr(0, x)) <= 0 ||
                        std::stoi(text.substr(x + 1)) <= 0) {
                        return "expected WxH, such as 540x960";
                    }
                } catch (const std::exception&) {
                    return "expected WxH, such as 540x960";
                }
                return {};
            },
            "WxH"));
    cli.add_option(
        "--lang", language,
        "Language of the texts for this run (en, de, ja, pt-BR, ...), instead of the chosen one");
    cli.add_option("--resources", resources,
                   "The authored data to play with (default: resources/ beside the executable)");
    cli.add_flag("--dev", development,
                 "Development run: analytics and notification scheduling are skipped");
    std::optional<double> autoplayMinutes;
    float timeScale = 1;
    std::optional<std::uint64_t> seed;
    autoplay::AutoplayOptions autoplay;
    CLI::Option* autoplayOption =
        cli.add_option("--autoplay", autoplayMinutes,
                       "A bot plays a fresh game (not your saved one) for this many game "
                       "minutes, then prints the pacing report and draws its chart")
            ->check(CLI::PositiveNumber);
    cli.add_option("--time-scale", timeScale,
                   "With --autoplay: game seconds per real second (every frame is stepped)")
        ->check(CLI::Range(0.01f, 1000.0f))
        ->needs(autoplayOption);
    cli.add_option("--autoplay-report", autoplay.reportFile,
                   "With --autoplay: where the report text goes (default pacing-report.txt)")
        ->needs(autoplayOption);
    cli.add_option("--autoplay-chart", autoplay.chartFile,
                   "With --autoplay: where the chart PNG goes (default pacing-chart.png)")
        ->needs(autoplayOption);
    cli.add_flag("--autoplay-strict", autoplay.strict,
                 "With --autoplay: the first rule the referee sees broken ends the run (exit 3)")
        ->needs(autoplayOption);
    cli.add_option("--autoplay-frame-budget", autoplay.frameBudgetMilliseconds,
                   "With --autoplay: wall milliseconds a frame step may take after start-up "
                   "(default 250)")
        ->check(CLI::PositiveNumber)
        ->needs(autoplayOption);
    std::optional<std::string> tourFolder;
    autoplay::TourOptions tour;
    CLI::Option* tourOption =
        cli.add_option("--tour", tourFolder,
                       "Opens every screen in every language and shape, checks each, writes a "
                       "PNG of each and a contact sheet per language into this folder");
    cli.add_option("--tour-languages", tour.languages,
                   "With --tour: only these languages (en de ...)")
        ->needs(tourOption);
    cli.add_option("--tour-shapes", tour.shapes, "With --tour: only these shapes (9x16 9x19.5 3x4)")
        ->needs(tourOption);
    cli.add_option("--seed", seed, "Start the game's random source from this number");
    std::optional<std::string> recordFile;
    std::optional<std::string> replayFile;
    std::optional<std::size_t> untilFrame;
    CLI::Option* recordOption = cli.add_option(
        "--record", recordFile,
        "Write what this run needs to repeat itself exactly into this file (docs/Replay.md)");
    CLI::Option* replayOption =
        cli.add_option("--replay", replayFile,
                       "Play a recorded run back headless on a fixed clock, on a copy of the "
                       "progress it started from; prints the final progress digest")
            ->excludes(recordOption)
            ->excludes(autoplayOption);
    cli.add_option("--until", untilFrame, "With --replay: stop after this frame")
        ->check(CLI::PositiveNumber)
        ->needs(replayOption);
    bool watch = false;
    CLI::Option* devOption = cli.get_option("--dev");
    cli.add_flag("--watch", watch,
                 "With --dev: reload the authored data, templates and texts when they change on "
                 "disk (docs/LiveReload.md)")
        ->needs(devOption);
    CLI11_PARSE(cli, argc, argv);

    spdlog::set_pattern("[%H:%M:%S.%e] [%l] %v");
    const std::filesystem::path resourcesFolder =
        resources ? std::filesystem::path(*resources) : DefaultResources();
    if (tourFolder) {
        try {
            tour.folder = *tourFolder;
            tour.resources = resourcesFolder;
            return autoplay::Tour(tour).Run();
        } catch (const std::exception& error) {
            spdlog::critical("{}", error.what());
            return 1;
        }
    }
    if (replayFile) {
        try {
            const game::ReplayOutcome outcome = game::ReplayRun(
                game::RunRecording::Load(*replayFile), resourcesFolder, untilFrame,
                screenshot ? std::optional<std::filesystem::path>(*screenshot) : std::nullopt);
            spdlog::info("Replayed {} frames of {}", outcome.frames, *replayFile);
            PrintDigest(outcome.digest);
            if (!outcome.comparable) return 0;
            if (!outcome.matches) {
                spdlog::error("Replay differs from the recording {}", *replayFile);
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
        launch.dataDirectory = platform::DataDirectory::Prepare(
            dataDir ? std::optional<std::filesystem::path>(*dataDir) : std::nullopt);
        // One copy of the game per data folder, held until the process ends; a second copy
        // stops here before it opens (or changes) anything.
        const platform::DataFolderLock dataFolderLock(launch.dataDirectory);
        launch.language = language;
        launch.randomSeed = seed;
        std::unique_ptr<game::RunRecorder> recorder;
        if (recordFile) {
            const std::size_t x = window.find('x');
            recorder = std::make_unique<game::RunRecorder>(
                *recordFile, game::RunRecorder::FixStart(launch, std::stoi(window.substr(0, x)),
                                                         std::stoi(window.substr(x + 1)),
                                                         development || autoplayMinutes.has_value(),
                                                         resourcesFolder));
            recorder->Install(launch);
        }
        // The bot plays a fresh game in memory: the player's saves stay untouched, and its
        // play is no player's in analytics or notifications.
        platform::InMemoryPreferenceStore autoplayStore;
        if (autoplayMinutes) {
            launch.preferenceStore = &autoplayStore;
            development = true;
        }

        engine::AppOptions options;
        const std::size_t x = window.find('x');
        options.width = std::stoi(window.substr(0, x));
        options.height = std::stoi(window.substr(x + 1));
        options.headless = headless;
        // Nobody hears a headless run: no sound device, so no clip is ever synthesised.
        options.audio = !headless;
        options.development = development;
        options.resources = resourcesFolder;
        options.quitAfterSeconds = seconds;
        if (screenshot) options.screenshot = std::filesystem::path(*screenshot);
        options.startedAt = startedAt;

#ifdef __EMSCRIPTEN__
        // The page goes on calling frames after main has returned: the app lives on.
        engine::App& app = *new engine::App(options);
#else
        engine::App app(options);
#endif
        game::RegisterGameComponents(app.Components(), launch);
        if (recorder) recorder->Attach(app);
        std::unique_ptr<game::LiveReload> liveReload;
        if (watch) liveReload = std::make_unique<game::LiveReload>(app);
        app.LoadScene("Scenes/Main");
        if (autoplayMinutes) {
            autoplay.gameMinutes = *autoplayMinutes;
            autoplay.timeScale = timeScale;
            autoplay.drawEveryFrame = !headless;
            autoplay::AutoplayRunner runner(app, autoplay);
            const int code = runner.Run();
            if (screenshot) app.SaveScreenshot(*screenshot);
            if (recorder) PrintDigest(recorder->Finish());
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
