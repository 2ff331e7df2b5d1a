/*
 * Keeps the top panel's view in step with the balances, the income boosters and the current
 * planet's merge reward, and turns its clicks into calls of the window slots. Two sets of
 * subscriptions have separate lives: those in viewSubscriptions last from connecting a view to
 * disconnecting it, those in modelSubscriptions from loading a model to unloading it. A model can
 * be loaded with no view connected, so the code that writes to the view checks for one first.
 */
#include "game/screens/TopPanelController.h"

#include "game/economy/BoosterController.h"
#include "game/economy/IBoosterControllersProvider.h"
#include "game/economy/ICurrencyController.h"
#include "game/screens/CountdownControl.h"
#include "game/screens/ProgressRewardView.h"
#include "game/screens/ScreenWindowSlots.h"
#include "game/states/IGameStatesSaver.h"
#include "game/world/CombineCreaturesRewardController.h"

namespace game {

// Both boosters are looked up once, here, so the provider must be able to supply them by the time
// this controller is made.
TopPanelController::TopPanelController(ICurrencyController& currencyController,
                                       IBoosterControllersProvider& boosterControllersProvider,
                                       IGameStatesSaver& gameStatesSaver,
                                       ScreenWindowSlots& windowSlots)
    : currencyController(currencyController),
      gameStatesSaver(gameStatesSaver),
      windowSlots(windowSlots),
      moneyIncomeX2Booster(boosterControllersProvider.GetBoosterController(
          BoosterTypes::IncreaseSoftCurrencyIncome_x2)),
      moneyIncomeX4Booster(boosterControllersProvider.GetBoosterController(
          BoosterTypes::IncreaseSoftCurrencyIncome_x4)) {}

// Unloading first drops the old planet's subscriptions and frees its reward from the view;
// otherwise they would pile up and each balance change would be handled once per planet shown.
void TopPanelController::ShowModel(const TopPanelModel& model) {
    UnloadModel();
    LoadModel(model);
}

// The callback is not lost when there is no view: it is then called at once instead of being
// handed to the flight. It may be empty.
void TopPanelController::PlayReward(engine::Vector3 start, const CurrencyValue& reward,
                                    std::function<void()> arrived) {
    if (TopPanelView* view = View()) {
        view->PlayReward(start, reward.Currency, std::move(arrived));
    } else if (arrived) {
        arrived();
    }
}

void TopPanelController::InternalConnectView(TopPanelView& view) {
    WindowControllerValueBase::InternalConnectView(view);
    viewSubscriptions.push_back(view.SoftCurrencyClicked.Subscribe(
        [this] { windowSlots.ShowMarketWindow(MarketWindowSection::SOFT_CURRENCY); }));
    viewSubscriptions.push_back(view.HardCurrencyClicked.Subscribe(
        [this] { windowSlots.ShowMarketWindow(MarketWindowSection::HARD_CURRENCY); }));
    // The model is read when the effect ends, not when the view connects, so the planet shown at
    // that moment is told. A model without a reward is skipped.
    viewSubscriptions.push_back(view.MergeUnitsVfxEnded.Subscribe([this] {
        if (CombineCreaturesRewardController* reward = Model().CombineCreaturesRewardController)
            reward->VfxPlayEnded();
    }));
    // Both boosters lead to the same refresh, since a change in either can decide which time is
    // shown.
    viewSubscriptions.push_back(moneyIncomeX2Booster.TimeLeft().SubscribeOnValueChanged(
        [this](const TimeSpan&) { RefreshBoosterTimer(); }));
    viewSubscriptions.push_back(moneyIncomeX4Booster.TimeLeft().SubscribeOnValueChanged(
        [this](const TimeSpan&) { RefreshBoosterTimer(); }));
    // The view is stored only after this hook; the timer is shown on the argument.
    view.MoneyIncomeCountdownControl().SetTimer(ShownBoosterTime());
}

// The handlers go before the base class lets go of the view, the reverse of the order used when
// connecting.
void TopPanelController::InternalDisconnectView(TopPanelView& view) {
    viewSubscriptions.clear();
    WindowControllerValueBase::InternalDisconnectView(view);
}

void TopPanelController::InternalLoadModel(const TopPanelModel& model) {
    WindowControllerValueBase::InternalLoadModel(model);
    // This pointer serves only the direct calls in this method. The handlers below ask for the
    // view again each time, because it can go while the model stays loaded.
    TopPanelView* view = View();
    if (CombineCreaturesRewardController* reward = model.CombineCreaturesRewardController) {
        modelSubscriptions.push_back(reward->UnitsCombined.Subscribe([this](engine::Vector2 at) {
            if (TopPanelView* connected = View()) connected->PlayMergeUnitsVfx({at.x, at.y, 0});
        }));
        modelSubscriptions.push_back(reward->RewardClaimingStarted.Subscribe(
            [this](engine::Vector2 from, const CurrencyValue& value) {
                // Earned now: credited and saved at once, so closing the game mid-flight
                // loses nothing; the flight only shows where it went.
                currencyController.CurrencyDelta(value);
                gameStatesSaver.Save();
                // No callback is passed: the reward is already credited, so nothing waits for the
                // flight to arrive.
                PlayReward({from.x, from.y, 0}, value, nullptr);
            }));
        if (view != nullptr) reward->ConnectView(&view->GetProgressRewardView());
    } else if (view != nullptr) {
        // A planet without a merge reward hides the bar, which would otherwise keep the previous
        // planet's count.
        view->GetProgressRewardView().SetVisible(false);
    }
    modelSubscriptions.push_back(
        currencyController.SoftCurrency().SubscribeOnValueChanged([this](const BigInteger& value) {
            if (TopPanelView* connected = View()) connected->SetSoftCurrency(value);
        }));
    modelSubscriptions.push_back(currencyController.SoftCurrencyIncome().SubscribeOnValueChanged(
        [this](const BigInteger& value) {
            if (TopPanelView* connected = View()) connected->SetSoftCurrencyIncome(value);
        }));
    modelSubscriptions.push_back(
        currencyController.HardCurrency().SubscribeOnValueChanged([this](const BigInteger& value) {
            if (TopPanelView* connected = View()) connected->SetHardCurrency(value);
        }));
    // Writes the amounts as they stand now, so a freshly loaded panel need not wait for the next
    // change.
    ShowAmounts();
}

// The reward comes from the model passed in, the one being unloaded, and its handlers are gone
// before it gives up the view.
void TopPanelController::InternalUnloadModel(const TopPanelModel& model) {
    modelSubscriptions.clear();
    if (CombineCreaturesRewardController* reward = model.CombineCreaturesRewardController)
        reward->DisconnectView();
    WindowControllerValueBase::InternalUnloadModel(model);
}

void TopPanelController::RefreshBoosterTimer() {
    TopPanelView* view = View();
    if (view != nullptr) view->MoneyIncomeCountdownControl().SetTimer(ShownBoosterTime());
}

TimeSpan TopPanelController::ShownBoosterTime() const {
    // The x4 booster is shown while it has more than a second left, then the x2 one.
    const TimeSpan x4 = moneyIncomeX4Booster.TimeLeft().Value();
    // The comparison is strict. With 5 seconds of x4 and 60 of x2 the timer shows 5; once x4 is at
    // exactly 1 second it shows the 60 of x2. The x2 time is returned even when it has run out.
    return x4 > TimeSpan::FromSeconds(1) ? x4 : moneyIncomeX2Booster.TimeLeft().Value();
}

// Without a view nothing is written, and the next load with a view connected fills in all three
// amounts.
void TopPanelController::ShowAmounts() {
    TopPanelView* view = View();
    if (view == nullptr) return;
    view->SetSoftCurrency(currencyController.SoftCurrency().Value());
    view->SetSoftCurrencyIncome(currencyController.SoftCurrencyIncome().Value());
    view->SetHardCurrency(currencyController.HardCurrency().Value());
}

}  // namespace game
