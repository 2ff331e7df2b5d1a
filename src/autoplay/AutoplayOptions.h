#pragma once

#include <filesystem>
#include <optional>

namespace autoplay {

// What `--autoplay` was asked to do: how long the bot plays, how fast the game's clock runs and
// where the pacing report and its chart go.
struct AutoplayOptions {
    double gameMinutes = 10;  // minutes of the in-game clock the bot plays
    // Every frame covers this many frames' worth of game time (60 frames a second at 1).
    float timeScale = 1;
    // Game seconds between two of the bot's actions: 0.45 is a quick player, about two touches
    // a second; 2 is a person playing at ease.
    double actionInterval = 0.45;
    // Headless runs draw no frame nobody sees; a window shows every frame at 60 a second.
    bool drawEveryFrame = false;
    // The bot stops after this many real seconds even if the game minutes are not played yet.
    std::optional<double> quitAfterSeconds;
    std::filesystem::path reportFile = "pacing-report.txt";
    std::filesystem::path chartFile = "pacing-chart.png";
    // The referee's judgement: strict stops the run at the first broken rule (exit code 3);
    // the screenshots of failures go beside the report.
    bool strict = false;
    double frameBudgetMilliseconds = 250;
};

}  // namespace autoplay
