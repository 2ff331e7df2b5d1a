#pragma once

#include <vector>

#include "game/states/PrefsTutorialBranchProgress.h"
#include "game/tutorial/TutorialProgress.h"

namespace game {

// The saved root "Tutorial": one entry per tutorial branch, in the tutorial's order.
class PrefsTutorialProgress final {
public:
    PrefsTutorialProgress() = default;
    explicit PrefsTutorialProgress(const TutorialProgress& progress);

    TutorialProgress ToProgress() const;

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("branches", branches);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    std::vector<PrefsTutorialBranchProgress> branches;
};

}  // namespace game
