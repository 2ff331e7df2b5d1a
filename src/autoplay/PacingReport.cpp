/*
 * Formats a finished PacingRecord, the bot's counters and the run's options into one block of
 * plain text. Text builds it section by section from top to bottom, and leaves out the closing
 * field list and the soak lines when the record holds none. GameTime and Amount turn raw seconds
 * and log10 values into the short forms used in its tables.
 */
#include "autoplay/PacingReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace autoplay {

namespace {

// The index is the number of whole thousands factors, so the table reaches up to just below 10^21;
// Amount switches to exponents from there.
constexpr std::array<const char*, 7> Suffixes{"", "K", "M", "B", "T", "Qd", "Qt"};

const char* KindName(PacingRecord::MilestoneKind kind) {
    switch (kind) {
        case PacingRecord::MilestoneKind::FirstMerge:
            return "first merge";
        case PacingRecord::MilestoneKind::Era:
            return "era";
        case PacingRecord::MilestoneKind::Planet:
            return "planet";
    }
    return "";
}

}  // namespace

// Rounds to whole seconds before splitting, so 59.6 becomes 1:00 and not 0:60. 3727 s gives 1
// hour, 2 minutes and 7 seconds: 1:02:07. Negative times count as 0.
std::string PacingReport::GameTime(double seconds) {
    const long long whole = std::llround(std::max(0.0, seconds));
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const long long rest = whole % 60;
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, rest);
    return fmt::format("{}:{:02}", minutes, rest);
}

// The group is the exponent divided by three, rounded down. 3.505 falls in group 1 and leaves
// 10^0.505, shown as 3.2K; 21.18 falls in group 7, past the table, and becomes 1.5e21. The
// recorder's -1 for zero takes the first return.
std::string PacingReport::Amount(double log10) {
    if (log10 < 0) return "0";
    const int group = static_cast<int>(std::floor(log10 / 3));
    if (group >= static_cast<int>(Suffixes.size()))
        return fmt::format("{:.1f}e{}", std::pow(10.0, log10 - std::floor(log10)),
                           static_cast<int>(std::floor(log10)));
    const double shown = std::pow(10.0, log10 - 3.0 * group);
    return group == 0 ? fmt::format("{:.0f}", shown)
                      : fmt::format("{:.1f}{}", shown, Suffixes[static_cast<std::size_t>(group)]);
}

std::string PacingReport::Text(const PacingRecord& record, const BotActivity& activity,
                               const AutoplayOptions& options) {
    std::string text = fmt::format(
        "Pacing report: {} of game time at time scale {:g} ({} frames, {:.1f} s of wall time)\n",
        GameTime(record.gameSeconds), options.timeScale, record.frames, record.wallSeconds);

    text += "\nMilestones (game time since the first start)\n";
    if (record.milestones.empty()) text += "  none reached\n";
    for (const PacingRecord::Milestone& milestone : record.milestones) {
        text += fmt::format("  {:>9}  {:<12} {}{}\n", GameTime(milestone.gameSeconds),
                            KindName(milestone.kind), milestone.id,
                            milestone.planet.empty() ? "" : " on " + milestone.planet);
    }

    text += "\nEconomy (soft currency)\n";
    text += fmt::format("  {:>9}  {:>12}  {:>12}  {:>7}\n", "time", "income/s", "balance", "level");
    std::size_t next = 0;
    // The marks must stay in ascending order, because next moves forward only. Each mark shows the
    // first sample at or after it, and the first mark beyond the last sample ends the table.
    const std::array<double, 10> marks{60, 300, 600, 900, 1800, 2700, 3600, 7200, 14400, 28800};
    for (double mark : marks) {
        while (next < record.economy.size() && record.economy[next].gameSeconds < mark) ++next;
        if (next >= record.economy.size()) break;
        const PacingRecord::EconomySample& sample = record.economy[next];
        text += fmt::format("  {:>9}  {:>12}  {:>12}  {:>7}\n", GameTime(sample.gameSeconds),
                            Amount(sample.incomeLog10), Amount(sample.balanceLog10),
                            sample.highestLevel);
    }
    // The last sample gets a row of its own even when a mark has just shown it, as in a run that
    // ends at 605 s with its last sample at 600.
    if (!record.economy.empty()) {
        const PacingRecord::EconomySample& last = record.economy.back();
        text += fmt::format("  {:>9}  {:>12}  {:>12}  {:>7}  (end)\n", GameTime(last.gameSeconds),
                            Amount(last.incomeLog10), Amount(last.balanceLog10), last.highestLevel);
    }

    if (!record.fieldsAtEnd.empty()) text += "\nFields at the end\n";
    for (const std::string& field : record.fieldsAtEnd) text += "  " + field + "\n";

    // With no game time played the share is 0 instead of a division by zero; 90 full seconds out
    // of 600 give 15.0 %.
    const double fullShare =
        record.gameSeconds > 0 ? 100.0 * record.fieldFullSeconds / record.gameSeconds : 0;
    text += fmt::format("\nField full: {:.1f} % of the game time, {} times\n", fullShare,
                        record.fieldFullSpells);
    if (record.firstPlanetSeconds > 0) {
        text += fmt::format("Field full on the first planet: {:.1f} % of its {}\n",
                            100.0 * record.firstPlanetFullSeconds / record.firstPlanetSeconds,
                            GameTime(record.firstPlanetSeconds));
    }
    // The arguments follow the order of the placeholders; two swapped counts would still compile
    // and print under the wrong words.
    text += fmt::format(
        "Bot: {} eggs cracked, {} merges tried ({} made), {} boxes opened, {} chests caught, "
        "{} creatures, {} upgrades and {} planets bought, {} back presses, {} windows it could "
        "not leave, {} spots of eggs or boxes tapped {} times in a row and left alone\n",
        activity.eggsCracked, activity.mergesTried, activity.mergesMade, activity.boxesOpened,
        activity.chestsCaught, activity.creaturesBought, activity.upgradesBought,
        activity.planetsBought, activity.windowsClosedByBackKey, activity.stuckWindows,
        activity.unansweredTaps, AutoplayBot::TapsBeforeDeaf);

    if (!record.soak.empty()) {
        // Memory growth is measured from the middle sample, which keeps the first half of the run
        // out of it. Ten samples compare the sixth with the tenth; a single one is compared with
        // itself and shows +0.0.
        const std::size_t half = record.soak.size() / 2;
        const PacingRecord::SoakSample& start = record.soak[half];
        const PacingRecord::SoakSample& end = record.soak.back();
        double meanFrame = 0;
        double maxFrame = 0;
        double peak = 0;
        for (const PacingRecord::SoakSample& sample : record.soak) {
            // This is a mean of the samples' means, so minutes of 10 ms and 20 ms give 15 ms
            // however many frames each had.
            meanFrame += sample.meanFrameMilliseconds;
            maxFrame = std::max(maxFrame, sample.maxFrameMilliseconds);
            peak = std::max(peak, sample.residentMegabytes.value_or(0));
        }
        meanFrame /= static_cast<double>(record.soak.size());
        // The difference needs both ends, so one missing reading is enough for the line below that
        // gives no figure.
        if (start.residentMegabytes && end.residentMegabytes) {
            text += fmt::format(
                "Memory: {:.1f} MB at minute {:g}, {:.1f} MB at minute {:g} (second half "
                "{:+.1f} MB), peak {:.1f} MB\n",
                *start.residentMegabytes, start.gameMinutes, *end.residentMegabytes,
                end.gameMinutes, *end.residentMegabytes - *start.residentMegabytes, peak);
        } else {
            text += "Memory: not known on this system\n";
        }
        text += fmt::format("Frame step: {:.2f} ms mean, {:.2f} ms at most\n", meanFrame, maxFrame);
    }
    return text;
}

}  // namespace autoplay
