#pragma once

namespace game {

// The short haptic pulses of the game's events.
class IVibration {
public:
    virtual ~IVibration() = default;
    virtual void CrackEggVibration() = 0;
    virtual void UnitsMergeVibration() = 0;
    virtual void OpenBoxVibration() = 0;
    virtual void SlotVibration() = 0;
};

}  // namespace game
