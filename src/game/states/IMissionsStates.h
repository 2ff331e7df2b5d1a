#pragma once

#include <memory>

namespace game {

class Mission;

// The saved running mission, if any.
class IMissionsStates {
public:
    virtual ~IMissionsStates() = default;
    virtual Mission* CurrentMission() const = 0;  // none when no mission runs
    virtual void SetCurrentMission(std::unique_ptr<Mission> mission) = 0;
};

}  // namespace game
