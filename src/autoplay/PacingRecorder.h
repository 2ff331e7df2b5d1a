#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "autoplay/PacingRecord.h"

namespace game {
class BigInteger;
class MainController;
}  // namespace game

namespace autoplay {

// Watches a game being played and writes down its pacing: the first merge, each era and
// planet as it opens, income and balance every few game seconds, the time the field was full,
// and once a game minute the process's memory and frame times (the soak log, also logged).
// It only reads the game.
class PacingRecorder final {
public:
    // Game seconds between two economy samples.
    static constexpr double EconomyInterval = 10;

    // After each frame: the frame's game seconds and the wall milliseconds its step took.
    void Observe(const game::MainController& main, double frameGameSeconds,
                 double frameMilliseconds);
    void SetWallSeconds(double seconds) { record.wallSeconds = seconds; }
    // Writes down what stands on every field, from the saved game.
    void NoteFieldsAtEnd(const game::MainController& main);
    const PacingRecord& Record() const { return record; }

    // log10 of a non-negative amount; -1 for zero.
    static double Log10(const game::BigInteger& amount);

private:
    void NoteMilestones(const game::MainController& main);
    void SampleEconomy(const game::MainController& main, bool fieldFull);
    void SampleSoak();

    PacingRecord record;
    bool merged = false;
    bool wasFull = false;
    std::size_t planetsSeen = 0;
    std::map<std::string, int> erasSeen;  // by planet
    double nextEconomySample = 0;
    double nextSoakSample = 60;
    double minuteFrameMilliseconds = 0;
    double minuteMaxFrameMilliseconds = 0;
    long long minuteFrames = 0;
};

}  // namespace autoplay
