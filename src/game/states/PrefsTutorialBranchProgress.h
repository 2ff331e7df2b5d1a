#pragma once

#include "game/states/GuidSerializable.h"
#include "game/tutorial/TutorialBranchProgress.h"

namespace game {

// The saved form of one tutorial branch's progress.
class PrefsTutorialBranchProgress final {
public:
    PrefsTutorialBranchProgress() = default;
    explicit PrefsTutorialBranchProgress(const TutorialBranchProgress& progress);

    TutorialBranchProgress ToProgress() const;

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_id", _id);
        visit("step", step);
        visit("status", status);
    }
    void Write(JsonWriter& writer);
    // A status other than 0 to 3 throws StatesFormatError.
    void Read(const JsonNode& node);

private:
    GuidSerializable _id;
    int step = 0;
    int status = 0;
};

}  // namespace game
