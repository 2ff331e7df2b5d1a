#pragma once

#include "game/services/IVibration.h"

namespace game {

class IVibrationSettingsReadOnly;

// Vibrates for the game's events while the player has vibration on; without a vibrator (none
// given) it does nothing.
class VibrationController final : public IVibration {
public:
    VibrationController(IVibration* vibration, const IVibrationSettingsReadOnly& vibrationSettings)
        : vibration(vibration), vibrationSettings(vibrationSettings) {}

    void CrackEggVibration() override;
    void UnitsMergeVibration() override;
    void OpenBoxVibration() override;
    void SlotVibration() override;

private:
    bool CanVibrate() const;

    IVibration* vibration;
    const IVibrationSettingsReadOnly& vibrationSettings;
};

}  // namespace game
