#pragma once

#include <optional>
#include <string>
#include <vector>

namespace autoplay {

// What one autoplay run measured, in game seconds since the game was started: the milestones
// and the economy sampled over time, as the pacing report prints it and the chart draws it.
struct PacingRecord {
    enum class MilestoneKind { FirstMerge, Era, Planet };
    struct Milestone {
        MilestoneKind kind;
        std::string id;      // the era's or planet's data id; empty for the first merge
        std::string planet;  // the planet the era opened on
        double gameSeconds;
    };
    // Amounts grow without bound, so they are kept as log10 (-1 for zero).
    struct EconomySample {
        double gameSeconds;
        double incomeLog10;   // soft currency per second
        double balanceLog10;  // soft currency held
        bool fieldFull;
        int highestLevel;  // of the creatures ever seen on the shown planet (index + 1)
    };
    struct SoakSample {
        double gameMinutes;
        std::optional<double> residentMegabytes;
        double meanFrameMilliseconds;  // the frame's step, as the wall clock measured it
        double maxFrameMilliseconds;
    };

    std::vector<Milestone> milestones;
    // At the end: each opened era of each planet and the creatures on its field, such as
    // "Era_Ocean on Planet_Terra: Unit_Shark x2, Unit_Octopus x1".
    std::vector<std::string> fieldsAtEnd;
    std::vector<EconomySample> economy;
    std::vector<SoakSample> soak;
    double gameSeconds = 0;             // played so far
    double fieldFullSeconds = 0;        // of which the shown field had no room for another egg
    int fieldFullSpells = 0;            // times it filled up
    double firstPlanetSeconds = 0;      // played with the first planet on screen
    double firstPlanetFullSeconds = 0;  // of which its shown field had no room for another egg
    long long frames = 0;
    double wallSeconds = 0;
};

}  // namespace autoplay
