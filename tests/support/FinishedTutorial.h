#pragma once

#include "game/foundation/Guid.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/tutorial/TutorialBranchStatus.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialProgress.h"
#include "platform/storage/PreferenceStore.h"

namespace testing_support {

// Saves every branch of the shipped tutorial as finished, for a player who has been through it.
inline void SaveFinishedTutorial(platform::PreferenceStore& store) {
    game::TutorialProgress progress;
    for (const char* id :
         {game::Constants::Tutorial::MergeTutorialId, game::Constants::Tutorial::BuyUnitTutorialId,
          game::Constants::Tutorial::RouletteTutorialId,
          game::Constants::Tutorial::BuyPlanetTutorialId,
          game::Constants::Tutorial::StartMissionTutorialId})
        progress.branches.push_back(
            {game::Guid::Parse(id), 1, game::TutorialBranchStatus::Finished});
    game::PrefsProgressReadWriter(store).SaveProgress(progress);
}

}  // namespace testing_support
