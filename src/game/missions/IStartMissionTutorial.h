#pragma once

namespace game {

// The tutorial branch that guides the first mission, as the missions see it.
class IStartMissionTutorial {
public:
    virtual ~IStartMissionTutorial() = default;
    // The branch has started and points at the missions (its first step).
    virtual bool NowIsStartMissionStep() const = 0;
    // A mission was chosen: the branch finishes and the tutorial progress is saved.
    virtual void FinishStartMission() = 0;
};

}  // namespace game
