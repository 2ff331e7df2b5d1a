/*
 * Copies the tutorial's branch list entry by entry into its saved form and back, keeping the
 * order. An empty list is written as an empty JSON array.
 */
#include "game/states/PrefsTutorialProgress.h"

#include "game/states/StatesJson.h"

namespace game {

PrefsTutorialProgress::PrefsTutorialProgress(const TutorialProgress& progress) {
    branches.reserve(progress.branches.size());
    for (const TutorialBranchProgress& branch : progress.branches) branches.emplace_back(branch);
}

TutorialProgress PrefsTutorialProgress::ToProgress() const {
    TutorialProgress progress;
    progress.branches.reserve(branches.size());
    for (const PrefsTutorialBranchProgress& branch : branches)
        progress.branches.push_back(branch.ToProgress());
    return progress;
}

void PrefsTutorialProgress::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

// One branch with a status out of range fails the whole read, not just that entry.
void PrefsTutorialProgress::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game
