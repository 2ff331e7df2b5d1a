#pragma once

#include "game/services/IVibration.h"

namespace platform {
class Vibrator;
}

namespace game {

// Every event of the game is one 20-millisecond pulse of the device's vibrator.
class DeviceVibration final : public IVibration {
public:
    static constexpr int PulseMilliseconds = 20;

    explicit DeviceVibration(platform::Vibrator& vibrator) : vibrator(vibrator) {}

    void CrackEggVibration() override;
    void UnitsMergeVibration() override;
    void OpenBoxVibration() override;
    void SlotVibration() override;

private:
    platform::Vibrator& vibrator;
};

}  // namespace game
