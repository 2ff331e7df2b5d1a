/*
 * Declares the program's options with CLI11, parses the arguments and fills either the flags or an
 * exit code with a message. Many values are first taken as text into local optionals, checked by
 * validators that word their own errors, and converted only after the whole parse has succeeded.
 * The same helper functions serve the check and the later conversion of times and window sizes, so
 * the two can't disagree. Options that make sense only together, or never together, are tied by
 * needs and excludes.
 */
#include "game/app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

#include "engine/render/GraphicsDevice.h"

namespace game {

namespace {

constexpr std::size_t MaxShownValue = 64;  // characters of a refused value shown back

// Keeps an error message short: a refused value of 100 characters is shown as its first 64
// followed by "... (100 characters)".
std::string Shown(const std::string& value) {
    if (value.size() <= MaxShownValue) return value;
    return value.substr(0, MaxShownValue) + "... (" + std::to_string(value.size()) + " characters)";
}

// Read in the classic locale, whole or not at all (the browser build's library has no
// floating-point from_chars).
std::optional<double> PositiveFinite(const std::string& text) {
    // The stream would skip leading white space by itself, so " 5" has to be refused here to keep
    // the rule that the whole text is the number.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // The peek refuses leftovers: "5s" reads 5 and leaves the "s", and "5,5" stops at the comma.
    // The fail test must come first, since peeking at a stream already at its end sets the fail
    // bit itself.
    if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value) ||
        value <= 0)
        return std::nullopt;
    return value;
}

// In CLI11 an empty string from a validator means the value is accepted, and other text becomes
// the error. This one only tests the text and leaves it unchanged; Parse converts it later.
CLI::Validator PositiveSeconds(const char* unit) {
    return CLI::Validator(
        [unit](std::string& text) -> std::string {
            if (PositiveFinite(text)) return {};
            return std::string("expected a number of ") + unit + " above 0, such as 5; got \"" +
                   Shown(text) + "\"";
        },
        unit);
}

std::optional<int> Side(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars accepts neither leading white space nor a plus sign, and reports a number too big
    // for int through ec. Comparing ptr with the end refuses trailing characters, as in "960px".
    if (text.empty() || text.front() == '-' || result.ec != std::errc() || result.ptr != end ||
        value < 1 || value > engine::GraphicsDevice::MaxSide)
        return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> WindowSize(const std::string& text) {
    // Splits at the first lower-case x. For "540x960" the sides are 540 and 960; "540x960x2"
    // leaves "960x2" as the height, which Side refuses.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = Side(text.substr(0, x));
    const auto height = Side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

}  // namespace

// The locals bound to options must stay alive until cli.parse has run, because CLI11 writes
// through references to them. Options bound directly to a member of flags keep that member's
// default when they aren't given.
CommandLineOutcome CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine flags;
    CLI::App cli{"Hatchverse: eggs fall, creatures hatch, equal creatures merge."};
    cli.set_version_flag("--version", std::string("Hatchverse v") + HATCHVERSE_VERSION);

    std::optional<std::string> dataDirectory;
    cli.add_option(
           "--data-dir", dataDirectory,
           "Where saves live (default $XDG_DATA_HOME/hatchverse, else ~/.local/share/hatchverse)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                return text.empty() ? "expected a folder, got an empty text" : "";
            },
            "DIR"));
    cli.add_flag("--headless", flags.headless,
                 "Draw off-screen with the software renderer, no window");
    std::optional<std::string> seconds;
    cli.add_option("--seconds", seconds, "Quit after this many seconds")
        ->check(PositiveSeconds("seconds"));
    std::optional<std::string> screenshot;
    cli.add_option("--screenshot", screenshot,
                   "Write a PNG of the last frame (after --seconds, or at exit)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                if (text.empty()) return "expected a file name, got an empty text";
                // A bare name such as "shot.png" has an empty parent path and is accepted without
                // a folder test. The error_code overload makes a failed lookup count as a missing
                // folder, where the other overload would throw.
                const std::filesystem::path folder = std::filesystem::path(text).parent_path();
                std::error_code error;
                if (!folder.empty() && !std::filesystem::is_directory(folder, error))
                    return "the folder \"" + Shown(folder.string()) + "\" does not exist";
                return {};
            },
            "FILE"));
    // The validator runs on values given by the user, not on this default. It must itself be a
    // valid size, because the result of WindowSize is dereferenced below without a test.
    std::string window = "540x960";
    const std::string sides = "each side 1 to " + std::to_string(engine::GraphicsDevice::MaxSide);
    cli.add_option("--window", window, "Window size WxH, " + sides)
        ->check(CLI::Validator(
            [sides](std::string& text) -> std::string {
                if (WindowSize(text)) return {};
                return "expected WxH such as 540x960, " + sides + "; got \"" + Shown(text) + "\"";
            },
            "WxH"));
    std::optional<std::string> language;
    cli.add_option(
           "--lang", language,
           "Language of the texts for this run (en, de, ja, pt-BR, ...), instead of the chosen one")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // Tests only the form of the code, 1 to 16 letters, digits, hyphens or
                // underscores. Whether such a language exists isn't checked here.
                const bool plain = !text.empty() && text.size() <= 16 &&
                                   std::all_of(text.begin(), text.end(), [](unsigned char c) {
                                       // The parameter is unsigned because isalnum is undefined
                                       // for negative values, which a plain char can hold for
                                       // bytes above 127.
                                       return std::isalnum(c) != 0 || c == '-' || c == '_';
                                   });
                if (plain) return {};
                return "expected a language code such as en or pt-BR; got \"" + Shown(text) + "\"";
            },
            "CODE"));
    std::optional<std::string> resources;
    cli.add_option("--resources", resources,
                   "The authored data to play with (default: resources/ beside the executable)");
    // The returned pointer is kept so that --watch can require this flag; --watch without --dev is
    // then a parse error.
    CLI::Option* devOption =
        cli.add_flag("--dev", flags.development,
                     "Development run: analytics and notification scheduling are skipped");
    cli.add_flag("--watch", flags.watch,
                 "With --dev: reload the authored data, templates and texts when they change on "
                 "disk (docs/LiveReload.md)")
        ->needs(devOption);
    std::optional<std::string> autoplayMinutes;
    // The --autoplay-* options and --time-scale hang on this pointer, so giving one of them
    // without --autoplay fails the parse.
    CLI::Option* autoplayOption =
        cli.add_option("--autoplay", autoplayMinutes,
                       "A bot plays a fresh game (not your saved one) for this many game "
                       "minutes, then prints the pacing report and draws its chart")
            ->check(PositiveSeconds("minutes"));
    cli.add_option("--time-scale", flags.timeScale,
                   "With --autoplay: game seconds per real second (every frame is stepped)")
        ->check(CLI::Range(0.01f, 1000.0f))
        ->needs(autoplayOption);
    std::optional<std::string> report;
    cli.add_option("--autoplay-report", report,
                   "With --autoplay: where the report text goes (default pacing-report.txt)")
        ->needs(autoplayOption);
    std::optional<std::string> chart;
    cli.add_option("--autoplay-chart", chart,
                   "With --autoplay: where the chart PNG goes (default pacing-chart.png)")
        ->needs(autoplayOption);
    std::optional<std::string> pace;
    cli.add_option("--autoplay-pace", pace,
                   "With --autoplay: game seconds between two of the bot's actions (default "
                   "0.45, a quick player; 2 is an unhurried person)")
        ->check(PositiveSeconds("seconds"))
        ->needs(autoplayOption);
    cli.add_flag("--autoplay-strict", flags.autoplayStrict,
                 "With --autoplay: the first rule the referee sees broken ends the run (exit 3)")
        ->needs(autoplayOption);
    // Bound straight to the flags, so CLI11 does the conversion, and PositiveNumber refuses 0 and
    // below.
    cli.add_option("--autoplay-frame-budget", flags.autoplayFrameBudget,
                   "With --autoplay: wall milliseconds a frame step may take after start-up "
                   "(default 250)")
        ->check(CLI::PositiveNumber)
        ->needs(autoplayOption);
    std::optional<std::string> tour;
    CLI::Option* tourOption =
        cli.add_option("--tour", tour,
                       "Opens every screen in every language and shape, checks each, writes a "
                       "PNG of each and a contact sheet per language into this folder");
    cli.add_option("--tour-languages", flags.tourLanguages,
                   "With --tour: only these languages (en de ...)")
        ->needs(tourOption);
    cli.add_option("--tour-shapes", flags.tourShapes,
                   "With --tour: only these shapes (9x16 9x19.5 3x4)")
        ->needs(tourOption);
    std::optional<std::string> seed;
    cli.add_option("--seed", seed, "Start the game's random source from this number")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                std::uint64_t value = 0;
                const char* end = text.data() + text.size();
                // Reading into an unsigned type refuses a minus sign, and 18446744073709551616,
                // one above the largest value, comes back as out of range.
                const auto result = std::from_chars(text.data(), end, value);
                if (!text.empty() && result.ec == std::errc() && result.ptr == end) return {};
                return "expected a whole number from 0 to 18446744073709551615; got \"" +
                       Shown(text) + "\"";
            },
            "N"));

    std::optional<std::string> record;
    CLI::Option* recordOption = cli.add_option(
        "--record", record,
        "Write what this run needs to repeat itself exactly into this file (docs/Replay.md)");
    // A replay can't be combined with recording or with the bot. Its own pointer is kept for
    // --until, which needs it.
    std::optional<std::string> replay;
    CLI::Option* replayOption =
        cli.add_option("--replay", replay,
                       "Play a recorded run back headless on a fixed clock, on a copy of the "
                       "progress it started from; prints the final progress digest")
            ->excludes(recordOption)
            ->excludes(autoplayOption);
    cli.add_option("--until", flags.untilFrame, "With --replay: stop after this frame")
        ->check(CLI::PositiveNumber)
        ->needs(replayOption);

    std::optional<std::string> exportProgress;
    CLI::Option* exportOption = cli.add_option(
        "--export-progress", exportProgress,
        "Write the progress of the data folder to this file (signed and checksummed) and exit");
    std::optional<std::string> importProgress;
    CLI::Option* importOption =
        cli.add_option("--import-progress", importProgress,
                       "Replace the progress of the data folder with this progress file and exit; "
                       "a damaged, edited or foreign file is refused and replaces nothing")
            ->excludes(exportOption);
    // Together with the exclusion on --import-progress, this makes the three progress options
    // exclude one another, so one run does at most one of them.
    cli.add_flag("--undo-import", flags.undoImport,
                 "Put back the progress the last --import-progress replaced and exit")
        ->excludes(exportOption)
        ->excludes(importOption);

    // CLI11 takes a vector's arguments from the back, so they go in reversed: "--seconds", "5" is
    // passed as "5", "--seconds". The program's name must not be among them, as it would count as
    // an unexpected argument.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    CommandLineOutcome outcome;
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help and --version by exceptions too, so they also end here, with exit
        // code 0 and their text in the message. Only one call to exit is needed for both streams;
        // joining them gives the caller a single text. The flags are left unassigned on this path.
        std::ostringstream out;
        std::ostringstream err;
        outcome.exitCode = cli.exit(error, out, err);
        outcome.message = out.str() + err.str();
        return outcome;
    }
    // Only options that were given are copied, so the others keep the defaults of CommandLine.
    if (dataDirectory) flags.dataDirectory = *dataDirectory;
    if (resources) flags.resources = *resources;
    if (screenshot) flags.screenshot = *screenshot;
    if (report) flags.autoplayReport = *report;
    if (chart) flags.autoplayChart = *chart;
    if (record) flags.recordFile = *record;
    if (tour) flags.tourFolder = *tour;
    if (replay) flags.replayFile = *replay;
    if (exportProgress) flags.exportProgress = *exportProgress;
    if (importProgress) flags.importProgress = *importProgress;
    flags.language = language;
    // The validator has already accepted this text through the same function, so the conversion
    // yields a value.
    if (seconds) flags.seconds = PositiveFinite(*seconds);
    if (autoplayMinutes) flags.autoplayMinutes = PositiveFinite(*autoplayMinutes);
    if (pace) flags.autoplayPace = PositiveFinite(*pace);
    const auto size = WindowSize(window);
    flags.width = size->first;
    flags.height = size->second;
    if (seed) {
        // The result isn't tested because the option's validator has already read the same text
        // completely.
        std::uint64_t value = 0;
        std::from_chars(seed->data(), seed->data() + seed->size(), value);
        flags.seed = value;
    }
    outcome.flags = std::move(flags);
    return outcome;
}

}  // namespace game
