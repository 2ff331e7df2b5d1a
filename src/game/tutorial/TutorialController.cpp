/*
 * Turns authored records into branches keyed by id, restores saved steps and statuses into them
 * and works out whether prerequisites are over. LoadData comes first, since progress reaches only
 * branches already in the map. The map owns the branches, so a pointer from GetBranch is valid
 * only until the next LoadData.
 */
#include "game/tutorial/TutorialController.h"

#include <spdlog/spdlog.h>

#include "game/data/DuplicateKeyError.h"
#include "game/data/ITutorialData.h"

namespace game {

void TutorialController::LoadData(const ITutorialData& data) {
    _branchesDictionary.clear();
    for (const TutorialBranchData& branchData : data.TutorialBranchDatas()) {
        const Guid id = Guid::Parse(branchData.Id());
        std::vector<Guid> required;
        for (const std::string& requiredId : branchData.RequiredBranchIds())
            required.push_back(Guid::Parse(requiredId));
        auto branch =
            std::make_unique<TutorialBranch>(id, branchData.StepCount(), std::move(required));
        // emplace keeps the first branch when the id is taken and reports false, which is how a
        // repeat is noticed.
        if (!_branchesDictionary.emplace(id, std::move(branch)).second)
            throw DuplicateKeyError("A tutorial branch is authored twice: " + id.ToString(),
                                    id.ToString());
    }
}

void TutorialController::LoadProgress(const TutorialProgress& progress) {
    for (const TutorialBranchProgress& entry : progress.branches) {
        if (TutorialBranch* branch = GetBranch(entry.id)) branch->Load(entry.step, entry.status);
    }
}

TutorialBranch* TutorialController::GetBranch(const Guid& id) const {
    const auto found = _branchesDictionary.find(id);
    if (found == _branchesDictionary.end()) {
        spdlog::error("Can't find tutorial branch with id = {}", id.ToString());
        return nullptr;
    }
    return found->second.get();
}

bool TutorialController::IsAvailable(const Guid& branchId) const {
    const TutorialBranch* branch = GetBranch(branchId);
    return branch != nullptr && IsAvailable(*branch);
}

// Looks at the requirements alone, not at the branch's own status: a branch without requirements
// is available, even once finished.
bool TutorialController::IsAvailable(const TutorialBranch& branch) const {
    for (const Guid& requiredId : branch.RequiredBranchIds()) {
        const TutorialBranch* required = GetBranch(requiredId);
        if (required == nullptr) continue;
        const TutorialBranchStatus status = required->Status().Value();
        // An aborted prerequisite opens the way just as a finished one does.
        if (status != TutorialBranchStatus::Finished && status != TutorialBranchStatus::Aborted)
            return false;
    }
    return true;
}

}  // namespace game
