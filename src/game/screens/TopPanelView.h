#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "game/foundation/BigInteger.h"
#include "game/gui/Window.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class CountdownControl;
class CountingAmountText;
class FlyingPicturePanel;
class MergeStarsPanel;
class ProgressRewardView;

// The strip at the top of the screen: the soft balance, the income per second, the hard
// balance, the time left of the running income booster and the merge-reward bar. Rewards fly
// to its balances and merge stars to its bar. It holds no game state.
class TopPanelView final : public Window {
public:
    static constexpr WindowKind Kind{.resourceName = "TopPanel", .onTop = false, .dialog = false};

    engine::Event<> SoftCurrencyClicked;
    engine::Event<> HardCurrencyClicked;
    engine::Event<> MergeUnitsVfxEnded;

    void SetSoftCurrency(const BigInteger& value);
    void SetSoftCurrencyIncome(const BigInteger& value);
    void SetHardCurrency(const BigInteger& value);
    // A picture of the currency flies from the world point to its balance; `arrived` runs
    // when it lands (it may be empty).
    void PlayReward(engine::Vector3 start, std::string_view currency,
                    std::function<void()> arrived);
    void PlayMergeUnitsVfx(engine::Vector3 position);

    ProgressRewardView& GetProgressRewardView() const { return *progressRewardView; }
    CountdownControl& MoneyIncomeCountdownControl() const { return *boosterTimer; }
    CountingAmountText& SoftCurrencyText() const { return *softCurrency; }
    CountingAmountText& SoftCurrencyIncomeText() const { return *softCurrencyIncome; }
    CountingAmountText& HardCurrencyText() const { return *hardCurrency; }
    const FlyingPicturePanel& FlyingRewards() const { return *flyingRewards; }

    // "softCurrency", "softCurrencyIncome", "hardCurrency" (CountingAmountText), "softButton",
    // "hardButton", "softTarget", "hardTarget" (where rewards land), "progressRewardView",
    // "boosterTimer", "flyingRewards", "mergeStars".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    CountingAmountText* softCurrency = nullptr;
    CountingAmountText* softCurrencyIncome = nullptr;
    CountingAmountText* hardCurrency = nullptr;
    engine::Button* softButton = nullptr;
    engine::Button* hardButton = nullptr;
    engine::Node* softTarget = nullptr;
    engine::Node* hardTarget = nullptr;
    ProgressRewardView* progressRewardView = nullptr;
    CountdownControl* boosterTimer = nullptr;
    FlyingPicturePanel* flyingRewards = nullptr;
    MergeStarsPanel* mergeStars = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace game
