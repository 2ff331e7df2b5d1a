#pragma once

#include <memory>

#include "game/foundation/Guid.h"
#include "game/tutorial/BuyPlanetTutorial.h"
#include "game/tutorial/BuyUnitTutorial.h"
#include "game/tutorial/MergeTutorial.h"
#include "game/tutorial/RouletteTutorial.h"
#include "game/tutorial/StartMissionTutorial.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialProgress.h"

namespace game {

class IProgressReadWriter;
class ITutorialData;

// The tutorial of the game: the authored branches with their saved progress, the five branch
// controllers the gameplay code drives, and the progress written whole after each change.
class TutorialManager final {
public:
    TutorialManager(const ITutorialData& data, IProgressReadWriter& progressReadWriter);

    // Builds the branches, reads the saved progress and matches it to them by branch id: a
    // branch the save does not know yet (added by an update) is added as not started, entries
    // of branches no longer authored are kept as they are, a repeated entry is dropped.
    void Initialize();
    bool IsAvailable(const Guid& branchId) const;
    bool IsAvailable(const TutorialBranch& branch) const;
    // Copies the branch's step and status into its entry and writes every entry.
    void SaveProgress(const Guid& branchId);
    void SaveProgress(const TutorialBranch& branch);
    // Deletes the saved progress; the next start begins every branch anew.
    void ClearProgress();

    const TutorialProgress& Progress() const { return _progress; }
    MergeTutorial& GetMergeTutorial() const { return *mergeTutorial; }
    BuyUnitTutorial& GetBuyUnitTutorial() const { return *buyUnitTutorial; }
    RouletteTutorial& GetRouletteTutorial() const { return *rouletteTutorial; }
    BuyPlanetTutorial& GetBuyPlanetTutorial() const { return *buyPlanetTutorial; }
    StartMissionTutorial& GetStartMissionTutorial() const { return *startMissionTutorial; }

private:
    TutorialProgress MatchedProgress(const TutorialProgress& stored) const;

    const ITutorialData& _data;
    IProgressReadWriter& _progressReadWriter;
    TutorialController _tutorialController;
    TutorialProgress _progress;
    std::unique_ptr<MergeTutorial> mergeTutorial;
    std::unique_ptr<BuyUnitTutorial> buyUnitTutorial;
    std::unique_ptr<RouletteTutorial> rouletteTutorial;
    std::unique_ptr<BuyPlanetTutorial> buyPlanetTutorial;
    std::unique_ptr<StartMissionTutorial> startMissionTutorial;
};

}  // namespace game
