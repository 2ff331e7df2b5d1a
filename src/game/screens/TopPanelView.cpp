/*
 * Passes amounts to the panel's counting texts, re-raises the balance buttons' clicks and the end
 * of the merge stars' effect as the panel's own events, and starts reward flights. BindProperties
 * fills the pointers that the other methods dereference without a check, so it has to run before
 * Awake and before the setters.
 */
#include "game/screens/TopPanelView.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "game/foundation/CurrencyValue.h"
#include "game/screens/CountdownControl.h"
#include "game/screens/CountingAmountText.h"
#include "game/screens/FlyingPicturePanel.h"
#include "game/screens/MergeStarsPanel.h"
#include "game/screens/ProgressRewardView.h"

namespace game {

void TopPanelView::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("softCurrency", softCurrency);
    binder.Reference("softCurrencyIncome", softCurrencyIncome);
    binder.Reference("hardCurrency", hardCurrency);
    binder.Reference("softButton", softButton);
    binder.Reference("hardButton", hardButton);
    binder.Reference("softTarget", softTarget);
    binder.Reference("hardTarget", hardTarget);
    binder.Reference("progressRewardView", progressRewardView);
    binder.Reference("boosterTimer", boosterTimer);
    binder.Reference("flyingRewards", flyingRewards);
    binder.Reference("mergeStars", mergeStars);
}

void TopPanelView::Awake() {
    Window::Awake();
    // The subscriptions go into a member because their handlers capture this and are needed for as
    // long as the view lives.
    subscriptions.push_back(softButton->Clicked.Subscribe([this] { SoftCurrencyClicked.Raise(); }));
    subscriptions.push_back(hardButton->Clicked.Subscribe([this] { HardCurrencyClicked.Raise(); }));
    subscriptions.push_back(
        mergeStars->PlayVfxEnded.Subscribe([this] { MergeUnitsVfxEnded.Raise(); }));
}

void TopPanelView::SetSoftCurrency(const BigInteger& value) { softCurrency->SetAmount(value); }

void TopPanelView::SetSoftCurrencyIncome(const BigInteger& value) {
    softCurrencyIncome->SetAmount(value);
}

void TopPanelView::SetHardCurrency(const BigInteger& value) { hardCurrency->SetAmount(value); }

void TopPanelView::PlayReward(engine::Vector3 start, std::string_view currency,
                              std::function<void()> arrived) {
    // A key other than Hard counts as soft, so the picture and the landing place switch together:
    // Hard gives the gem and hardTarget, the rest the coin and softTarget.
    const bool hard = currency == CurrencyKeys::Hard;
    const engine::Sprite* sprite = &GetApp().GetResources().GetSprite(hard ? "UiGem" : "UiCoin");
    // The position is read once, at the start of the flight, and handed on as a point rather than
    // as a node.
    const engine::Vector3 target = (hard ? hardTarget : softTarget)->Position();
    flyingRewards->Play(sprite, start, target, std::move(arrived));
}

void TopPanelView::PlayMergeUnitsVfx(engine::Vector3 position) { mergeStars->PlayVfx(position); }

}  // namespace game
