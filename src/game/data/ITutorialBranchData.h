#pragma once

#include <string>
#include <vector>

namespace game {

// One tutorial branch as the tutorial reads it.
class ITutorialBranchData {
public:
    virtual ~ITutorialBranchData() = default;

    virtual const std::string& Id() const = 0;  // GUID text
    virtual int StepCount() const = 0;
    // GUID texts of the branches that must be over before this one may start.
    virtual const std::vector<std::string>& RequiredBranchIds() const = 0;
};

}  // namespace game
