// Start-up to the first drawn frame: in process (app, resources, scene template, loader,
// first frame) and as a whole process run of the game's executable.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "game/app/GameComponents.h"

extern char** environ;

namespace {

// Timed from before the app is made to the end of the first drawing; tearing the app down
// (which waits for the audio thread) is left out.
void BM_BootToFirstFrameInProcess(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::AppOptions options;
        options.headless = true;
        options.resources = HATCHVERSE_RESOURCES_DIR;
        engine::App app(options);
        game::LaunchOptions launch;
        launch.dataDirectory = std::filesystem::temp_directory_path();
        game::RegisterGameComponents(app.Components(), launch);
        app.LoadScene("Scenes/Main");
        app.StepFrames(1);
        app.RenderFrame();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_BootToFirstFrameInProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

// The executable runs headless, draws its first frame and quits right after it.
void BM_ProcessStartToFirstFrameAndExit(benchmark::State& state) {
    const std::string executable = HATCHVERSE_EXECUTABLE;
    std::vector<std::string> arguments = {
        executable,   "--headless",
        "--seconds",  "0.001",
        "--data-dir", (std::filesystem::temp_directory_path() / "hatchverse-bench-data").string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t child = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not exit cleanly");
            break;
        }
    }
}
BENCHMARK(BM_ProcessStartToFirstFrameAndExit)->Unit(benchmark::kMillisecond);

}  // namespace
