#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct CommandLineOutcome;

// The flags of one run, read and checked: each value is refused with a message naming its flag
// when the game could not use it (a count of seconds that is no number above 0, a window the
// screen's pictures would not fit in, a seed that does not fit, a folder that does not exist).
struct CommandLine {
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::string> language;
    std::optional<std::filesystem::path> resources;
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> seconds;
    int width = 540;
    int height = 960;
    bool headless = false;
    bool development = false;
    bool watch = false;  // with development
    std::optional<double> autoplayMinutes;
    float timeScale = 1;
    std::optional<std::filesystem::path> autoplayReport;
    std::optional<std::filesystem::path> autoplayChart;
    bool autoplayStrict = false;
    std::optional<double> autoplayFrameBudget;  // wall milliseconds
    std::optional<double> autoplayPace;         // game seconds between the bot's actions
    std::optional<std::filesystem::path> tourFolder;
    std::vector<std::string> tourLanguages;
    std::vector<std::string> tourShapes;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> recordFile;
    std::optional<std::filesystem::path> replayFile;
    std::optional<std::size_t> untilFrame;  // with replayFile
    // Instead of playing: the progress of the data folder written to, or replaced from, a file,
    // or the last import undone.
    std::optional<std::filesystem::path> exportProgress;
    std::optional<std::filesystem::path> importProgress;
    bool undoImport = false;

    // `arguments` without the program's name.
    static CommandLineOutcome Parse(const std::vector<std::string>& arguments);
};

// What reading the arguments came to: the flags, or the text to print (help, version or what
// was wrong) and the exit code to end with.
struct CommandLineOutcome {
    std::optional<CommandLine> flags;
    std::string message;
    int exitCode = 0;
};

}  // namespace game
