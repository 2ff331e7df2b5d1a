/*
 * Turns field events into sound and vibration calls; an opened box gives only a pulse, and a
 * unit's action makes the same sound call whichever id is passed.
 */
#include "game/services/FieldFeedback.h"

#include "game/services/AudioManager.h"
#include "game/services/IVibration.h"

namespace game {

void FieldFeedback::EggCracked() {
    audioManager.PlayEggCrack();
    vibration.CrackEggVibration();
}

void FieldFeedback::BoxOpened() { vibration.OpenBoxVibration(); }

void FieldFeedback::UnitsMerged() {
    audioManager.PlayCreaturesMerge();
    vibration.UnitsMergeVibration();
}

void FieldFeedback::UnitAction(const std::string&) { audioManager.PlayUnitAction(); }

}  // namespace game
