#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "game/ads/InterstitionRewardWindow.h"
#include "game/ads/InterstitionRewardWindowModel.h"
#include "game/gui/DialogWindowControllerBase.h"

namespace game {

class BigInteger;
class CallbackStack;
class ICurrencyController;
class IRewardApplier;
class PossibleRewardLooks;
class PossibleRewardToRewardConverter;
class Random;

// The interstitial gift's controller. The first press draws among the rewards that may be won
// (spins that would overflow the spin cap are shown but never drawn), credits and saves the
// drawn reward at once, then lets the highlight hop about and settle on it; the second press
// closes the window. The back key does nothing here.
class InterstitionRewardWindowController final
    : public DialogWindowControllerBase<InterstitionRewardWindowModel, InterstitionRewardWindow> {
public:
    struct Services {
        CallbackStack& cancelStack;
        IRewardApplier& rewardApplier;
        const ICurrencyController& currencyController;
        const PossibleRewardToRewardConverter& converter;
        const PossibleRewardLooks& looks;
        Random& random;
    };

    enum class Phase { Ready, Animating, Won };

    explicit InterstitionRewardWindowController(Services services);

    Phase CurrentPhase() const { return phase; }
    // The drawn entry's position in the model's list; -1 before the draw or when none could be.
    int RewardIndex() const { return rewardIndex; }

    // The positions of the entries that may be drawn: all but "Spin" currency entries that
    // would push `spins` over `spinsMaxCount` (no cap when it is 0 or less).
    static std::vector<int> EligibleRewardIndexes(const std::vector<PossibleRewardChance>& rewards,
                                                  const BigInteger& spins, int spinsMaxCount);

protected:
    bool CanBeCanceled() const override { return false; }
    void InternalConnectView(InterstitionRewardWindow& view) override;
    void InternalDisconnectView(InterstitionRewardWindow& view) override;

private:
    void ClaimButtonClicked(InterstitionRewardWindow& view);
    void Draw(InterstitionRewardWindow& view);
    std::vector<int> Hops(int count, int controlCount);
    RewardLook Look(const InterstitionRewardWindow& view, const PossibleRewardChance& entry) const;
    void ShowTexts(InterstitionRewardWindow& view) const;

    Services services;
    Phase phase = Phase::Ready;
    int rewardIndex = -1;
    engine::Subscription claimClicked;
    engine::Subscription animationEnded;
    engine::Subscription languageChanged;
};

}  // namespace game
