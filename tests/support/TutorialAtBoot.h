#pragma once

#include <vector>

#include "game/foundation/Guid.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/tutorial/TutorialBranchStatus.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialProgress.h"
#include "platform/storage/PreferenceStore.h"

namespace testing_support {

// Where the player stands in the tutorial when a booted game starts, as an earlier game left
// it in the store. Left empty, nothing is saved: a new player, taught from the first merge.
struct TutorialAtBoot {
    std::vector<const char*> finished{};  // branch ids behind the player
    const char* started = nullptr;        // a branch id waiting at `step`, or none
    int step = 0;

    // Every branch of the shipped tutorial behind the player.
    static TutorialAtBoot Done() {
        namespace ids = game::Constants::Tutorial;
        return {.finished = {ids::MergeTutorialId, ids::BuyUnitTutorialId, ids::RouletteTutorialId,
                             ids::BuyPlanetTutorialId, ids::StartMissionTutorialId}};
    }

    bool SavesNothing() const { return finished.empty() && started == nullptr; }

    // Writes the progress where the tutorial reads it at start-up; nothing when empty.
    void SaveTo(platform::PreferenceStore& store) const {
        if (SavesNothing()) return;
        game::TutorialProgress progress;
        for (const char* id : finished)
            progress.branches.push_back(
                {game::Guid::Parse(id), 1, game::TutorialBranchStatus::Finished});
        if (started != nullptr)
            progress.branches.push_back(
                {game::Guid::Parse(started), step, game::TutorialBranchStatus::Started});
        game::PrefsProgressReadWriter(store).SaveProgress(progress);
    }
};

}  // namespace testing_support
