/*
 * Gives the game's four events the same pulse, so a change to PulseMilliseconds alters all of them
 * at once.
 */
#include "game/services/DeviceVibration.h"

#include "platform/haptics/Vibrator.h"

namespace game {

void DeviceVibration::CrackEggVibration() { vibrator.Vibrate(PulseMilliseconds); }
void DeviceVibration::UnitsMergeVibration() { vibrator.Vibrate(PulseMilliseconds); }
void DeviceVibration::OpenBoxVibration() { vibrator.Vibrate(PulseMilliseconds); }
void DeviceVibration::SlotVibration() { vibrator.Vibrate(PulseMilliseconds); }

}  // namespace game
