#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/AutoplayRunner.h"
#include "engine/app/App.h"
#include "engine/core/BoundedLogFormatter.h"
#include "game/app/CommandLine.h"
#include "game/app/GameComponents.h"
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

}  // namespace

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
    try {
        game::LaunchOptions launch;
        launch.dataDirectory = platform::DataDirectory::Prepare(flags.dataDirectory);
        // One copy of the game per data folder, held until the process ends; a second copy
        // stops here before it opens (or changes) anything.
        const platform::DataFolderLock dataFolderLock(launch.dataDirectory);
        launch.language = flags.language;
        launch.randomSeed = flags.seed;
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
        options.resources = flags.resources.value_or(DefaultResources());
        options.quitAfterSeconds = flags.seconds;
        options.screenshot = flags.screenshot;
        options.startedAt = startedAt;

#ifdef __EMSCRIPTEN__
        // The page goes on calling frames after main has returned: the app lives on.
        engine::App& app = *new engine::App(options);
#else
        engine::App app(options);
#endif
        game::RegisterGameComponents(app.Components(), launch);
        app.LoadScene("Scenes/Main");
        if (flags.autoplayMinutes) {
            autoplay::AutoplayOptions autoplay;
            autoplay.gameMinutes = *flags.autoplayMinutes;
            autoplay.timeScale = flags.timeScale;
            autoplay.drawEveryFrame = !headless;
            autoplay.quitAfterSeconds = flags.seconds;
            if (flags.autoplayReport) autoplay.reportFile = *flags.autoplayReport;
            if (flags.autoplayChart) autoplay.chartFile = *flags.autoplayChart;
            autoplay::AutoplayRunner runner(app, autoplay);
            const int code = runner.Run();
            if (flags.screenshot && !app.SaveScreenshot(*flags.screenshot)) return 1;
            return code;
        }
        return app.Run();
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
