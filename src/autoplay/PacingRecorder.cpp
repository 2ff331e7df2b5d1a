/*
 * Reduces a running game to the numbers of a PacingRecord. Observe is the per-frame entry: it adds
 * up time, looks for milestones, then takes the economy and soak samples that have come due, all
 * against the same accumulated record.gameSeconds. Milestones come from comparing what is open now
 * with the counts remembered from earlier frames. NoteFieldsAtEnd stands apart from that flow and
 * reads the saved states instead of the live universe.
 */
#include "autoplay/PacingRecorder.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/ProcessMemory.h"
#include "game/app/MainController.h"
#include "game/data/EraData.h"
#include "game/data/PlanetData.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/BigInteger.h"
#include "game/states/EraState.h"
#include "game/states/GameStates.h"
#include "game/states/PlanetState.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/UnitState.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"

namespace autoplay {

// Works on the decimal text, so an amount beyond the range of a double still gets a logarithm.
// Nineteen digits starting 123456789012345 give log10 of those 15, about 14.09, plus 4 for the
// digits left over: 18.09. An amount of 1 gives 0, so -1 stays distinct from it.
double PacingRecorder::Log10(const game::BigInteger& amount) {
    if (amount <= game::BigInteger(0)) return -1;
    const std::string digits = amount.ToString();
    // The leading digits carry the fraction; the length carries the rest.
    const std::size_t lead = std::min<std::size_t>(digits.size(), 15);
    return std::log10(std::stod(digits.substr(0, lead))) +
           static_cast<double>(digits.size() - lead);
}

void PacingRecorder::Observe(const game::MainController& main, double frameGameSeconds,
                             double frameMilliseconds) {
    // Counted before the loading check, so loading frames enter the frame count and the soak
    // figures although they add no game time.
    ++record.frames;
    ++minuteFrames;
    minuteFrameMilliseconds += frameMilliseconds;
    minuteMaxFrameMilliseconds = std::max(minuteMaxFrameMilliseconds, frameMilliseconds);
    if (main.IsLoading() || main.Universe() == nullptr) return;
    record.gameSeconds += frameGameSeconds;

    const game::PlanetController& planet = main.Universe()->CurrentPlanet();
    const game::EraController* era = planet.CurrentEra().Value();
    const bool full = era != nullptr && !era->CanSpawnUnit().Value();
    if (full) record.fieldFullSeconds += frameGameSeconds;
    // A spell starts on the change from not full to full: full, full, free, full makes two. Going
    // from one full field straight to another continues the same spell.
    if (full && !wasFull) ++record.fieldFullSpells;
    wasFull = full;
    const auto& planets = main.Universe()->Planets();
    if (!planets.empty() && planets.front().get() == &planet) {
        record.firstPlanetSeconds += frameGameSeconds;
        if (full) record.firstPlanetFullSeconds += frameGameSeconds;
    }

    NoteMilestones(main);
    if (record.gameSeconds >= nextEconomySample) {
        // Moving the due time by a fixed step keeps late frames from shifting later samples. A
        // frame takes at most one sample, so after a long jump the following frames catch up one
        // by one.
        nextEconomySample += EconomyInterval;
        SampleEconomy(main, full);
    }
    if (record.gameSeconds >= nextSoakSample) {
        nextSoakSample += 60;
        SampleSoak();
    }
}

void PacingRecorder::NoteMilestones(const game::MainController& main) {
    const auto& planets = main.Universe()->Planets();
    // The merge itself is not watched: a second creature level opened on the first planet stands
    // for it.
    if (!merged && !planets.empty() && planets.front()->MaxOpenedUnitIndex().Value() >= 1) {
        merged = true;
        record.milestones.push_back(
            {PacingRecord::MilestoneKind::FirstMerge, "", "", record.gameSeconds});
    }
    // Starts behind the planets already seen, which relies on new ones being added at the end of
    // the list.
    for (std::size_t index = planetsSeen; index < planets.size(); ++index) {
        // The first planet is the player's from the start.
        if (index > 0) {
            record.milestones.push_back({PacingRecord::MilestoneKind::Planet,
                                         planets[index]->Data().Id(), "", record.gameSeconds});
        }
    }
    planetsSeen = planets.size();
    for (const auto& planet : planets) {
        const std::string& planetId = planet->Data().Id();
        // A planet met for the first time gets 0 here. When its count later goes from 1 to 2, the
        // loop records index 1 alone.
        int& seen = erasSeen[planetId];
        const int opened = planet->EraControllers().Count();
        for (int index = seen; index < opened; ++index) {
            // Every planet starts with its first era open.
            if (index == 0) continue;
            record.milestones.push_back({PacingRecord::MilestoneKind::Era,
                                         planet->EraControllers().Item(index)->Data().Id(),
                                         planetId, record.gameSeconds});
        }
        // Keeping the highest count means a list that shrinks and grows back does not record the
        // same era twice.
        seen = std::max(seen, opened);
    }
}

void PacingRecorder::NoteFieldsAtEnd(const game::MainController& main) {
    record.fieldsAtEnd.clear();
    const game::PrefsGameStatesProvider* states = main.GameStatesProvider();
    if (states == nullptr) return;
    for (const auto& planet : states->States().PlanetStates()) {
        for (const auto& era : planet->EraStates()) {
            // In the order they first appear, with how many stand there.
            std::vector<std::pair<std::string, int>> counts;
            for (const auto& unit : era->UnitStates()) {
                auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) {
                    return entry.first == unit->DataId();
                });
                if (found == counts.end()) {
                    counts.emplace_back(unit->DataId(), unit->Count().Value());
                } else {
                    // Several states with one unit id add up: counts of 2 and 1 are written as x3.
                    found->second += unit->Count().Value();
                }
            }
            std::string line = era->DataId() + " on " + planet->DataId() + ":";
            for (std::size_t index = 0; index < counts.size(); ++index) {
                line += (index == 0 ? " " : ", ") + counts[index].first + " x" +
                        std::to_string(counts[index].second);
            }
            if (counts.empty()) line += " empty";
            record.fieldsAtEnd.push_back(std::move(line));
        }
    }
}

// Needs a universe, which Observe has checked. Without a currency controller the sample is
// dropped, and since the due time has already moved, the next try waits for the next interval.
void PacingRecorder::SampleEconomy(const game::MainController& main, bool fieldFull) {
    const game::CurrencyController* currencies = main.GetCurrencyController();
    if (currencies == nullptr) return;
    record.economy.push_back({record.gameSeconds, Log10(currencies->SoftCurrencyIncome().Value()),
                              Log10(currencies->SoftCurrency().Value()), fieldFull,
                              main.Universe()->CurrentPlanet().MaxOpenedUnitIndex().Value() + 1});
}

// Closes the stretch of frames since the last soak sample: mean and maximum come from the minute
// counters, which then return to zero. A sample taken at 60.02 s is labelled minute 1.
void PacingRecorder::SampleSoak() {
    PacingRecord::SoakSample sample{
        .gameMinutes = std::round(record.gameSeconds / 60),
        .residentMegabytes = ProcessMemory::ResidentMegabytes(),
        .meanFrameMilliseconds =
            minuteFrames > 0 ? minuteFrameMilliseconds / static_cast<double>(minuteFrames) : 0,
        .maxFrameMilliseconds = minuteMaxFrameMilliseconds,
    };
    record.soak.push_back(sample);
    minuteFrames = 0;
    minuteFrameMilliseconds = 0;
    minuteMaxFrameMilliseconds = 0;
    if (sample.residentMegabytes) {
        spdlog::info("Autoplay minute {}: memory {:.1f} MB, frame {:.2f} ms mean, {:.2f} ms max",
                     sample.gameMinutes, *sample.residentMegabytes, sample.meanFrameMilliseconds,
                     sample.maxFrameMilliseconds);
    } else {
        spdlog::info("Autoplay minute {}: memory unknown, frame {:.2f} ms mean, {:.2f} ms max",
                     sample.gameMinutes, sample.meanFrameMilliseconds, sample.maxFrameMilliseconds);
    }
}

}  // namespace autoplay
