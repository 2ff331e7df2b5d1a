/*
 * Lets the player draw one of the listed rewards and collect it. The first click draws among the
 * rewards that can be granted now, credits the result and hands the view a random path of
 * highlights ending on it; the view's end-of-animation event then moves the phase to Won, where
 * the next click closes the window. The outcome is thus settled before the animation starts.
 * Reward indexes double as control indexes, because connecting adds one control per model entry in
 * the same order.
 */
#include "game/ads/InterstitionRewardWindowController.h"

#include <spdlog/spdlog.h>

#include "game/ads/PossibleRewardControl.h"
#include "game/ads/PossibleRewardLooks.h"
#include "game/data/CurrencyData.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/RandomUtils.h"
#include "game/economy/ICurrencyController.h"
#include "game/foundation/Random.h"
#include "game/localization/ILocalizator.h"
#include "game/world/IRewardApplier.h"
#include "game/world/PlanetController.h"
#include "game/world/PossibleRewardToRewardConverter.h"
#include "game/world/RewardBase.h"

namespace game {

namespace {
constexpr const char* SpinKey = "ChestWindow_spin";
constexpr const char* ClaimKey = "InterstitionRewardWindow_claim";
}  // namespace

InterstitionRewardWindowController::InterstitionRewardWindowController(Services services)
    : DialogWindowControllerBase(services.cancelStack), services(services) {}

// Keeps the indexes of the rewards that fit now, in their original order. Only a spin reward can
// be left out, namely when it would lift the balance above the maximum; a maximum of zero or less
// means no limit.
std::vector<int> InterstitionRewardWindowController::EligibleRewardIndexes(
    const std::vector<PossibleRewardChance>& rewards, const BigInteger& spins, int spinsMaxCount) {
    std::vector<int> eligible;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // The cast gives null for a reward that is not a currency, and such a reward stays
        // eligible.
        const auto* currency = dynamic_cast<const CurrencyPossibleReward*>(rewards[i].Reward.get());
        // Compares with the room left: with a maximum of 10 and a reward of 3 the limit is 7, so a
        // balance of 7 still qualifies (it ends at exactly 10) and 8 does not.
        const bool overflowsSpins =
            currency != nullptr && currency->Value().Currency == CurrencyKeys::Spin &&
            spinsMaxCount > 0 && spins > BigInteger(spinsMaxCount) - currency->Value().Value;
        if (!overflowsSpins) eligible.push_back(static_cast<int>(i));
    }
    return eligible;
}

void InterstitionRewardWindowController::InternalConnectView(InterstitionRewardWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    phase = Phase::Ready;
    rewardIndex = -1;
    for (const PossibleRewardChance& entry : Model().PossibleRewards)
        view.AddPossibleReward(Look(view, entry));
    view.SetClaimButton(view.Services().localizator->Text(SpinKey), true);
    languageChanged = view.LanguageChanged.Subscribe([this, &view] { ShowTexts(view); });
    claimClicked = view.ClaimButtonClicked.Subscribe([this, &view] { ClaimButtonClicked(view); });
    // Until this event the phase stays Animating and clicks have no effect, so the window's button
    // cannot close it before the highlight has settled.
    animationEnded = view.SpinningAnimationEnded.Subscribe([this] { phase = Phase::Won; });
}

void InterstitionRewardWindowController::InternalDisconnectView(InterstitionRewardWindow& view) {
    claimClicked.Reset();
    animationEnded.Reset();
    languageChanged.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

RewardLook InterstitionRewardWindowController::Look(const InterstitionRewardWindow& view,
                                                    const PossibleRewardChance& entry) const {
    const WindowServices& shared = view.Services();
    return services.looks.Look(*entry.Reward, *Model().Planet, *shared.localizator,
                               *shared.currencyFormater);
}

void InterstitionRewardWindowController::ShowTexts(InterstitionRewardWindow& view) const {
    const std::vector<PossibleRewardChance>& rewards = Model().PossibleRewards;
    // The second bound keeps the loop within the controls actually shown, which are paired with
    // the rewards by position.
    for (std::size_t i = 0; i < rewards.size() && i < view.PossibleRewards().size(); ++i)
        view.PossibleRewards()[i]->SetText(Look(view, rewards[i]).text);
    view.SetClaimButton(view.Services().localizator->Text(phase == Phase::Won ? ClaimKey : SpinKey),
                        phase != Phase::Animating);
}

void InterstitionRewardWindowController::ClaimButtonClicked(InterstitionRewardWindow& view) {
    if (phase == Phase::Ready) {
        Draw(view);
    } else if (phase == Phase::Won) {
        Close();
    }
}

// Leaves Ready at once, so a second click cannot draw again.
void InterstitionRewardWindowController::Draw(InterstitionRewardWindow& view) {
    phase = Phase::Animating;
    const std::vector<PossibleRewardChance>& rewards = Model().PossibleRewards;
    const std::vector<int> eligible = EligibleRewardIndexes(
        rewards, services.currencyController.SpinCurrency().Value(),
        services.currencyController.GetCurrencyData(CurrencyKeys::Spin).MaxCount());
    // The draw runs on a filtered copy, so its result is a position in that copy and must be
    // mapped back through eligible. With four rewards and index 1 left out, eligible is 0, 2, 3,
    // and a drawn 1 means reward 2.
    std::vector<PossibleRewardChance> drawable;
    for (int index : eligible) drawable.push_back(rewards[index]);
    const int drawn = RandomUtils::GetRandomRewardIndex(drawable, services.random);
    rewardIndex = drawn < 0 ? -1 : eligible[drawn];
    if (rewardIndex < 0) {
        spdlog::warn("The interstitial's rewards hold nothing that can be won now");
    } else {
        PlanetController& planet = *Model().Planet;
        const std::unique_ptr<RewardBase> reward =
            services.converter.Convert(*rewards[rewardIndex].Reward, planet);
        // Credited and saved the moment it is drawn; the highlight only shows it.
        services.rewardApplier.ApplyReward(*reward, planet);
    }
    // Played even when nothing was won (index -1), since the end of the animation is what brings
    // the phase to Won and lets the button close the window.
    view.PlaySpinningAnimation(
        Hops(view.AnimationSwitchingCount(), static_cast<int>(view.PossibleRewards().size())),
        rewardIndex, view.Services().localizator->Text(ClaimKey));
}

// Builds the highlight's path of count steps, independent of the drawn reward. With two or more
// controls no step repeats the one before it; a single control is visited every time, and with
// none the path is empty.
std::vector<int> InterstitionRewardWindowController::Hops(int count, int controlCount) {
    std::vector<int> hops;
    if (controlCount <= 0) return hops;
    // Nothing is highlighted yet, so the first hop may land on any control.
    int current = -1;
    for (int i = 0; i < count; ++i) {
        int next = 0;
        if (controlCount > 1) {
            // Uniform among the controls other than the highlighted one.
            next = services.random.NextInt(0, current < 0 ? controlCount : controlCount - 1);
            // The draw covers one value fewer than there are controls, and shifting the upper part
            // skips the current one. With four controls and current 1, a draw of 0 stays 0, while
            // 1 becomes 2 and 2 becomes 3.
            if (current >= 0 && next >= current) ++next;
        }
        hops.push_back(next);
        current = next;
    }
    return hops;
}

}  // namespace game
