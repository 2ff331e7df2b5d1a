#pragma once

#include <map>
#include <memory>

#include "game/foundation/Guid.h"
#include "game/tutorial/TutorialBranch.h"
#include "game/tutorial/TutorialProgress.h"

namespace game {

class ITutorialData;

// Holds every authored tutorial branch by id, puts saved progress back into them and answers
// whether a branch's prerequisites are over.
class TutorialController final {
public:
    // Builds the branches anew from the authored records; an id that is not a GUID text throws
    // FormatError, a repeated id DuplicateKeyError.
    void LoadData(const ITutorialData& data);
    // Loads each entry into the branch with its id; entries of unknown branches are skipped.
    void LoadProgress(const TutorialProgress& progress);
    // The branch, or null after logging "Can't find tutorial branch with id = <id>".
    TutorialBranch* GetBranch(const Guid& id) const;
    // Every required branch is Finished or Aborted. A requirement naming no branch is logged
    // and counts as met, so a branch dropped from the data never locks the ones after it.
    bool IsAvailable(const Guid& branchId) const;
    bool IsAvailable(const TutorialBranch& branch) const;

private:
    std::map<Guid, std::unique_ptr<TutorialBranch>> _branchesDictionary;
};

}  // namespace game
