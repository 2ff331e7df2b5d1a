/*
 * Holds one branch as values fixed at construction and serves them through ITutorialBranchData.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/ITutorialBranchData.h"

namespace game {

// An authored tutorial branch: its fixed id, step count and prerequisites.
class TutorialBranchData final : public ITutorialBranchData {
public:
    // Stores the values unchecked, so the caller answers for the step count and the ids.
    TutorialBranchData(std::string id, int stepCount, std::vector<std::string> requiredBranchIds)
        : id(std::move(id)),
          stepCount(stepCount),
          requiredBranchIds(std::move(requiredBranchIds)) {}

    const std::string& Id() const override { return id; }
    int StepCount() const override { return stepCount; }
    // Ids rather than branches, so a reader has to look them up; an empty list means no
    // prerequisite.
    const std::vector<std::string>& RequiredBranchIds() const override { return requiredBranchIds; }

private:
    std::string id;
    int stepCount;
    std::vector<std::string> requiredBranchIds;
};

}  // namespace game
