/*
 * Converts one branch's progress between its live form and its saved members, holding the status
 * as a plain int so that Read can check its range before ToProgress casts it to the enum.
 */
#include "game/states/PrefsTutorialBranchProgress.h"

#include "game/states/StatesJson.h"

namespace game {

PrefsTutorialBranchProgress::PrefsTutorialBranchProgress(const TutorialBranchProgress& progress)
    : _id(progress.id), step(progress.step), status(static_cast<int>(progress.status)) {}

TutorialBranchProgress PrefsTutorialBranchProgress::ToProgress() const {
    return TutorialBranchProgress{_id.Value(), step, static_cast<TutorialBranchStatus>(status)};
}

void PrefsTutorialBranchProgress::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void PrefsTutorialBranchProgress::Read(const JsonNode& node) {
    ReadMembers(node, *this);
    if (status < static_cast<int>(TutorialBranchStatus::NotStarted) ||
        status > static_cast<int>(TutorialBranchStatus::Aborted)) {
        // In a fresh object a missing member leaves status at 0, which passes, so the member
        // exists here; a stored 4 fails.
        node.Member("status")->Fail("the status " + std::to_string(status) + " is not 0 to 3");
    }
}

}  // namespace game
