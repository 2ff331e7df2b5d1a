#pragma once

#include "game/world/IFieldFeedback.h"

namespace game {

class AudioManager;
class IVibration;

// What the player hears and feels on the field: an egg cracks (sound and pulse), a box opens
// (pulse), creatures merge (sound and pulse), a creature acts (its sound).
class FieldFeedback final : public IFieldFeedback {
public:
    FieldFeedback(AudioManager& audioManager, IVibration& vibration)
        : audioManager(audioManager), vibration(vibration) {}

    void EggCracked() override;
    void BoxOpened() override;
    void UnitsMerged() override;
    void UnitAction(const std::string& unitDataId) override;

private:
    AudioManager& audioManager;
    IVibration& vibration;
};

}  // namespace game
