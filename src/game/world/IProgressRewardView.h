#pragma once

#include "engine/core/Vector2.h"

namespace game {

// The merge-reward bar of the top panel: how many merges are counted out of how many pay the
// reward, and where a claimed reward starts its flight.
class IProgressRewardView {
public:
    virtual ~IProgressRewardView() = default;

    virtual void SetVisible(bool visible) = 0;
    virtual void SetMaxSliderValue(int maxValue) = 0;
    virtual void SetCurrentValue(int value) = 0;
    // World position where the flight of a claimed reward begins.
    virtual engine::Vector2 RewardFlyStartPosition() const = 0;
};

}  // namespace game
