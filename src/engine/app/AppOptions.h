#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// How the app starts: window or headless, size, where the resources are, and when to stop.
struct AppOptions {
    std::string title = "Hatchverse";
    int width = 540;
    int height = 960;
    // The screen size the pictures are authored for. On a larger output emoji and shapes are
    // made with more pixels (up to MaxPictureScale per authored pixel), on a smaller one fewer.
    int designWidth = 540;
    int designHeight = 960;
    // Off-screen software rendering of the same size, no window; SDL's dummy audio driver.
    bool headless = false;
    bool audio = true;
    std::filesystem::path resources = "resources";
    // A development run (the authoring environment): services that report or schedule outside
    // the game (analytics, notifications) stay off.
    bool development = false;
    // The game can end itself (a browser's page cannot: it goes on until the player leaves it).
    bool canQuit = true;
    // Run() quits after this many real seconds.
    std::optional<double> quitAfterSeconds;
    // Run() writes the last frame as PNG here before it returns.
    std::optional<std::filesystem::path> screenshot;
    // When the process started, to report the time to the first drawn frame.
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

}  // namespace engine
