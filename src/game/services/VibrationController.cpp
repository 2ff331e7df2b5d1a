/*
 * Forwards each vibration call to the wrapped vibrator, provided one was given and the setting is
 * on at that moment.
 */
#include "game/services/VibrationController.h"

#include "game/states/IVibrationSettingsReadOnly.h"

namespace game {

// Asked anew for each event, so a changed setting counts from the next one.
bool VibrationController::CanVibrate() const {
    return vibration != nullptr && vibrationSettings.VibrationEnabled().Value();
}

void VibrationController::CrackEggVibration() {
    if (CanVibrate()) vibration->CrackEggVibration();
}
void VibrationController::UnitsMergeVibration() {
    if (CanVibrate()) vibration->UnitsMergeVibration();
}
void VibrationController::OpenBoxVibration() {
    if (CanVibrate()) vibration->OpenBoxVibration();
}
void VibrationController::SlotVibration() {
    if (CanVibrate()) vibration->SlotVibration();
}

}  // namespace game
