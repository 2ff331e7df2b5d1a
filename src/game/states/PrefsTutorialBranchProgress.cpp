#include "game/states/PrefsTutorialBranchProgress.h"

#include "game/states/StatesJson.h"

namespace game {

PrefsTutorialBranchProgress::PrefsTutorialBranchProgress(const TutorialBranchProgress& progress)
    : _id(progress.id), step(progress.step), status(static_cast<int>(progress.status)) {}

TutorialBranchProgress PrefsTutorialBranchProgress::ToProgress() const {
    return TutorialBranchProgress{_id.Value(), step, static_cast<TutorialBranchStatus>(status)};
}

void PrefsTutorialBranchProgress::Write(JsonWriter& writer) {
    writer.BeginObject();
    WriteMember(writer, "_id", _id);
    WriteMember(writer, "step", step);
    WriteMember(writer, "status", status);
    writer.EndObject();
}

void PrefsTutorialBranchProgress::Read(const JsonNode& node) {
    ReadMember(node, "_id", _id);
    ReadMember(node, "step", step);
    if (const auto statusNode = node.Member("status")) {
        status = static_cast<int>(
            statusNode->AsInteger(static_cast<int>(TutorialBranchStatus::NotStarted),
                                  static_cast<int>(TutorialBranchStatus::Aborted)));
    }
}

}  // namespace game
