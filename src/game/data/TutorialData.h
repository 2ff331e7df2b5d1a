#pragma once

#include <vector>

#include "game/data/ITutorialData.h"

namespace game {

// Whether tutorials run at all, and their branches in authored order.
class TutorialData final : public ITutorialData {
public:
    TutorialData(bool enabled, std::vector<TutorialBranchData> tutorialBranchDatas)
        : enabled(enabled), tutorialBranchDatas(std::move(tutorialBranchDatas)) {}

    bool Enabled() const override { return enabled; }
    const std::vector<TutorialBranchData>& TutorialBranchDatas() const override {
        return tutorialBranchDatas;
    }

private:
    bool enabled;
    std::vector<TutorialBranchData> tutorialBranchDatas;
};

}  // namespace game
