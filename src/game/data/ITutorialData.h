#pragma once

#include <vector>

#include "game/data/TutorialBranchData.h"

namespace game {

// The tutorial switch and branches as the tutorial manager reads them.
class ITutorialData {
public:
    virtual ~ITutorialData() = default;

    virtual bool Enabled() const = 0;
    virtual const std::vector<TutorialBranchData>& TutorialBranchDatas() const = 0;
};

}  // namespace game
