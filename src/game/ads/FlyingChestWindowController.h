#pragma once

#include <map>
#include <memory>

#include "engine/core/Subscription.h"
#include "game/ads/FlyingChestWindow.h"
#include "game/ads/FlyingChestWindowModel.h"
#include "game/data/PossibleRewardBase.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "game/world/RewardBase.h"

namespace engine {
class SoundSource;
}

namespace game {

class AudioManager;
class CallbackStack;
class IRewardApplier;
class PossibleRewardLooks;
class PossibleRewardToRewardConverter;
class Random;

// The opened flying chest's controller. Each slot index draws its reward from the chest's
// table the first time it is shown and keeps it. Spin flings the strip (the chest's loop sound
// plays while it turns); where it stops, that slot's reward is converted for the planet and
// credited and saved at once, before the player reads it; OK then closes the window. The back
// key does nothing here: the chest is left only through its button.
class FlyingChestWindowController final
    : public DialogWindowControllerBase<FlyingChestWindowModel, FlyingChestWindow> {
public:
    struct Services {
        CallbackStack& cancelStack;
        IRewardApplier& rewardApplier;
        const PossibleRewardToRewardConverter& converter;
        const PossibleRewardLooks& looks;
        Random& random;
        AudioManager* audioManager = nullptr;  // none: silent
    };

    enum class Phase { Ready, Spinning, Won };

    explicit FlyingChestWindowController(Services services);

    Phase CurrentPhase() const { return phase; }
    // The reward the strip stopped on, already credited; none before the stop.
    const RewardBase* CurrentReward() const { return currentReward.get(); }

protected:
    bool CanBeCanceled() const override { return false; }
    void InternalConnectView(FlyingChestWindow& view) override;
    void InternalDisconnectView(FlyingChestWindow& view) override;

private:
    void FillSlot(FlyingChestWindow& view, int index, FlyingChestSlotControl& slot);
    void ButtonClicked(FlyingChestWindow& view);
    void SpinningEnded(FlyingChestWindow& view, int index);
    void StopLoopSound();
    void ShowTexts(FlyingChestWindow& view);

    Services services;
    std::map<int, PossibleRewardPtr> possibleRewardsDictionary;  // slot index to its reward
    std::unique_ptr<RewardBase> currentReward;
    Phase phase = Phase::Ready;
    engine::SoundSource* loopSound = nullptr;
    engine::Subscription filled;
    engine::Subscription clicked;
    engine::Subscription ended;
    engine::Subscription languageChanged;
};

}  // namespace game
