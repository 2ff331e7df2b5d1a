/*
 * Joins the authored branches, the stored progress and the five branch controllers. Initialize
 * loads the data, merges the save into _progress, pushes that into the branches and then builds
 * the controllers; the getters dereference null before it has run. Afterwards play changes the
 * live branches, and SaveProgress copies one of them back into _progress before writing.
 */
#include "game/tutorial/TutorialManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

#include "game/data/ITutorialData.h"
#include "game/states/IProgressReadWriter.h"

namespace game {

TutorialManager::TutorialManager(const ITutorialData& data, IProgressReadWriter& progressReadWriter)
    : _data(data), _progressReadWriter(progressReadWriter) {}

void TutorialManager::Initialize() {
    _tutorialController.LoadData(_data);
    std::optional<TutorialProgress> stored;
    // The callback fills a local that is read right after this call, so it has to run before
    // LoadProgress returns. No stored progress leaves an empty list, and every branch starts
    // fresh.
    _progressReadWriter.LoadProgress(
        [&stored](std::optional<TutorialProgress> progress) { stored = std::move(progress); });
    _progress = MatchedProgress(stored.value_or(TutorialProgress{}));
    // Restoring comes before the controllers below subscribe, so saved statuses are not announced
    // through their StatusChanged.
    _tutorialController.LoadProgress(_progress);

    const bool enabled = _data.Enabled();
    mergeTutorial = std::make_unique<MergeTutorial>(_tutorialController, enabled);
    buyUnitTutorial = std::make_unique<BuyUnitTutorial>(_tutorialController, enabled);
    rouletteTutorial = std::make_unique<RouletteTutorial>(_tutorialController, enabled);
    buyPlanetTutorial = std::make_unique<BuyPlanetTutorial>(_tutorialController, enabled);
    startMissionTutorial = std::make_unique<StartMissionTutorial>(_tutorialController, enabled);
    for (BaseTutorialBranchController* controller :
         std::initializer_list<BaseTutorialBranchController*>{
             mergeTutorial.get(), buyUnitTutorial.get(), rouletteTutorial.get(),
             buyPlanetTutorial.get(), startMissionTutorial.get()})
        controller->Initialize();
}

// Saves are matched by id, never by position: a save written by another version may list the
// branches in another order or lack the ones added since.
TutorialProgress TutorialManager::MatchedProgress(const TutorialProgress& stored) const {
    TutorialProgress matched;
    const auto known = [&matched](const Guid& id) {
        return std::any_of(matched.branches.begin(), matched.branches.end(),
                           [&id](const TutorialBranchProgress& entry) { return entry.id == id; });
    };
    // Saved entries keep their order and the missing authored branches follow. A save of A, B, A
    // with B and C authored gives A, B, C, where A holds its first values and C is not started.
    for (const TutorialBranchProgress& entry : stored.branches) {
        if (known(entry.id)) {
            spdlog::warn("The saved tutorial progress lists branch {} twice; the first entry holds",
                         entry.id.ToString());
            continue;
        }
        matched.branches.push_back(entry);
    }
    for (const TutorialBranchData& branchData : _data.TutorialBranchDatas()) {
        const Guid id = Guid::Parse(branchData.Id());
        if (!known(id)) matched.branches.push_back({id, 0, TutorialBranchStatus::NotStarted});
    }
    return matched;
}

bool TutorialManager::IsAvailable(const Guid& branchId) const {
    return _tutorialController.IsAvailable(branchId);
}

bool TutorialManager::IsAvailable(const TutorialBranch& branch) const {
    return _tutorialController.IsAvailable(branch);
}

void TutorialManager::SaveProgress(const Guid& branchId) {
    if (const TutorialBranch* branch = _tutorialController.GetBranch(branchId))
        SaveProgress(*branch);
}

// Only this branch's entry is refreshed. The others are written as they were last loaded or saved,
// so each moved branch needs its own call.
void TutorialManager::SaveProgress(const TutorialBranch& branch) {
    for (TutorialBranchProgress& entry : _progress.branches) {
        if (entry.id != branch.Id()) continue;
        entry.step = branch.Step();
        entry.status = branch.Status().Value();
        break;
    }
    _progressReadWriter.SaveProgress(_progress);
}

// Removes the stored copy only; _progress and the live branches keep their values.
void TutorialManager::ClearProgress() { _progressReadWriter.ClearProgress(); }

}  // namespace game
