/*
 * Runs the creatures shop from opening to purchase. Connecting the view builds the list of
 * creature ids by row, subscribes to clicks, the video cool-down and the sale, and then gives the
 * view a callback that fills rows on demand. Clicks carry a row number, which is turned back into
 * an id through that same list, so list and view must agree while the shop is open. A purchase
 * passes all its checks before it changes anything, then updates planet, money and counters,
 * saves, and refreshes the rows.
 */
#include "game/screens/CreaturesWindowController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "game/ads/IAdsController.h"
#include "game/data/UnitsData.h"
#include "game/economy/BoosterController.h"
#include "game/economy/ICurrencyController.h"
#include "game/economy/IUnitPriceProvider.h"
#include "game/gui/IGuiController.h"
#include "game/screens/CreatureControl.h"
#include "game/screens/IScreensTutorial.h"
#include "game/services/IAudioManager.h"
#include "game/states/IGameStatesSaver.h"
#include "game/states/PlanetState.h"
#include "game/world/EraController.h"
#include "game/world/IEraFullWindow.h"
#include "game/world/PlanetController.h"

namespace game {

CreaturesWindowController::CreaturesWindowController(
    IGuiController& guiController, IEraFullWindow* eraFullWindow,
    const BoosterController& creaturesSaleBooster, ICurrencyController& currencyController,
    const UnitsData& unitsData, IGameStatesSaver& gameStatesSaver, CallbackStack& cancelStack)
    : InterstitionDialogWindowControllerBase(cancelStack),
      guiController(guiController),
      eraFullWindow(eraFullWindow),
      creaturesSaleBooster(creaturesSaleBooster),
      currencyController(currencyController),
      unitsData(unitsData),
      gameStatesSaver(gameStatesSaver) {}

void CreaturesWindowController::InternalConnectView(CreaturesWindowView& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    const PlanetController& planet = *Model().PlanetController;
    // The offset holds back the newest creatures, but the first index is offered in any case.
    // Opened 5 with offset 2 gives indexes 0 to 3; opened 1 with offset 2 gives -1, raised to 0.
    const int last =
        std::max(0, planet.MaxOpenedUnitIndex().Value() - Model().AvailableUnitIndexOffset);
    rowUnitIds.clear();
    for (int index = 0; index <= last; ++index) {
        // An index without an id adds no row, so a row number can be lower than the unit index; go
        // through rowUnitIds instead of mixing the two.
        if (std::optional<std::string> id = planet.GetUnitId(index)) rowUnitIds.push_back(*id);
    }
    softClicked = view.SoftCurrencyButtonClicked.Subscribe([this](std::size_t row) {
        const PlanetState& bought = Model().PlanetController->State();
        // A copy, because the purchase may close the shop and disconnecting the view empties
        // rowUnitIds.
        const std::string id = row < rowUnitIds.size() ? rowUnitIds[row] : std::string();
        // TryBuyUnit reports no result, so success is read from the bought count before and after
        // it.
        const int before = id.empty() ? 0 : bought.GetUnitTotalBuyedCount(id);
        TryBuyUnit(row, false);
        // Only a creature really bought ends the lesson: a shortfall leaves it pointing on.
        const bool boughtOne = !id.empty() && bought.GetUnitTotalBuyedCount(id) > before;
        if (boughtOne && tutorial != nullptr && tutorial->NowIsBuyUnitStep()) {
            tutorial->FinishBuyUnitTutorial();
            // The refresh inside TryBuyUnit ran while the lesson was still on; this one runs after
            // its end and takes the hand off the row.
            if (CreaturesWindowView* shown = View()) shown->RefreshCreatures();
        }
    });
    hardClicked = view.HardCurrencyButtonClicked.Subscribe(
        [this](std::size_t row) { TryBuyUnit(row, true); });
    adsClicked =
        view.AdsButtonClicked.Subscribe([this](std::size_t row) { TryGetUnitForAds(row); });
    if (adsController != nullptr)
        adsDelayChanged = adsController->RewardedVideoAvailabilityTime().SubscribeOnValueChanged(
            [this](const TimeSpan&) { UpdateAdsDelay(); });
    // The sale changes every price when it starts and when it ends; its seconds in between
    // change none.
    saleRuns = creaturesSaleBooster.TimeLeftMoreThenZero();
    saleTimeLeftChanged =
        creaturesSaleBooster.TimeLeft().SubscribeOnValueChanged([this](const TimeSpan& left) {
            const bool runs = left > TimeSpan::Zero();
            if (runs == saleRuns) return;
            saleRuns = runs;
            if (CreaturesWindowView* shown = View()) shown->RefreshCreatures();
        });
    // Comes after the ids are collected, since FillRow looks its row up in them.
    view.SetCreatures(rowUnitIds.size(),
                      [this](std::size_t row, CreatureControl& control) { FillRow(row, control); });
}

void CreaturesWindowController::InternalDisconnectView(CreaturesWindowView& view) {
    // The handlers are dropped before the ids are cleared, so none of them runs against the
    // emptied list.
    softClicked.Reset();
    hardClicked.Reset();
    adsClicked.Reset();
    adsDelayChanged.Reset();
    saleTimeLeftChanged.Reset();
    rowUnitIds.clear();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

void CreaturesWindowController::FillRow(std::size_t row, CreatureControl& control) const {
    // A row outside the list throws here instead of showing a wrong creature.
    const std::string& id = rowUnitIds.at(row);
    const UnitData& data = unitsData.GetUnitData(id);
    const PlanetController& planet = *Model().PlanetController;
    control.SetData(data.Sprite(), data.Name(), planet.GetUnitMoneyIncome(id));
    control.SetSoftCurrencyPrice(Model().UnitPriceProvider->GetUnitSoftPrice(id));
    control.SetHardCurrencyPrice(Model().UnitPriceProvider->GetUnitHardPrice(id));
    control.SetBuyedCount(planet.State().GetUnitTotalBuyedCount(id));
    // Set on other rows too, to false, because a reused control may still show the hand from when
    // it was the first row.
    control.SetActiveTutorial(row == 0 && TutorialPointsAtFirstRow());
    // The video button belongs to the last row. Comparing row + 1 with the size avoids subtracting
    // from an unsigned zero.
    const bool adsRow = adsController != nullptr && row + 1 == rowUnitIds.size();
    control.SetActiveAdsButton(adsRow);
    if (adsRow) control.SetAdsDelay(adsController->RewardedVideoAvailabilityTime().Value());
}

// The first creature's coin price while the first purchase is taught, it can be paid and its
// field has room.
bool CreaturesWindowController::TutorialPointsAtFirstRow() const {
    // The empty check has to stay ahead of the calls to front() below.
    if (tutorial == nullptr || !tutorial->NowIsBuyUnitStep() || rowUnitIds.empty()) return false;
    const PlanetController& planet = *Model().PlanetController;
    const EraController* era = planet.GetEraControllerContainsUnitData(rowUnitIds.front());
    return era != nullptr && era->CanSpawnUnit().Value() &&
           currencyController.EnoughtCurrency(
               Model().UnitPriceProvider->GetUnitSoftPrice(rowUnitIds.front()));
}

void CreaturesWindowController::UpdateAdsDelay() {
    CreaturesWindowView* view = View();
    // With no rows, size minus one would wrap around to a huge row number.
    if (view == nullptr || rowUnitIds.empty()) return;
    // Just a control in sight is updated; a row that scrolls in later gets the current delay from
    // FillRow.
    if (CreatureControl* control = view->VisibleControl(rowUnitIds.size() - 1))
        control->SetAdsDelay(adsController->RewardedVideoAvailabilityTime().Value());
}

void CreaturesWindowController::TryGetUnitForAds(std::size_t row) {
    if (adsController == nullptr || row + 1 != rowUnitIds.size()) return;
    // Copied for the callback below, which may run after the row list has been rebuilt or cleared.
    const std::string id = rowUnitIds[row];
    PlanetController* planet = Model().PlanetController;
    EraController* era = planet->GetEraControllerContainsUnitData(id);
    if (era == nullptr) return;
    if (!era->CanSpawnUnit().Value()) {
        // The shop stays open behind the era-full dialog.
        if (eraFullWindow != nullptr) eraFullWindow->ShowEraFull(era->MaxUnitsCount());
        return;
    }
    // Planet and id are captured as they were at the click, so the reward does not depend on the
    // model or rows at the time the video ends.
    adsController->ShowCreatureAds(
        [this, planet, id] {
            // The creature is placed and saved as soon as it is earned; no price is paid or
            // counted.
            if (planet->GetEraControllerContainsUnitData(id) == nullptr) return;
            // The creature is added first, so that the income is worked out with it and the save
            // contains it.
            planet->AddUnit(id);
            currencyController.UpdateMoneyIncome();
            gameStatesSaver.Save();
            if (CreaturesWindowView* view = View()) view->RefreshCreatures();
        },
        nullptr);
}

bool CreaturesWindowController::ShownPriceDiffers(std::size_t row, bool hardCurrency,
                                                  const CurrencyValue& price) const {
    const CreaturesWindowView* view = View();
    const CreatureControl* control = view != nullptr ? view->VisibleControl(row) : nullptr;
    // A row out of sight has no control and so no shown price to compare; the purchase then goes
    // on with the current price.
    if (control == nullptr) return false;
    const CurrencyValue& shown =
        hardCurrency ? control->ShownHardCurrencyPrice() : control->ShownSoftCurrencyPrice();
    return shown != price;
}

void CreaturesWindowController::TryBuyUnit(std::size_t row, bool hardCurrency) {
    if (row >= rowUnitIds.size()) return;
    const std::string id = rowUnitIds[row];
    PlanetController& planet = *Model().PlanetController;
    // Asked for once and held by value, so the same amount is compared, checked and charged, even
    // though the count raised below makes the next one dearer.
    const CurrencyValue price = hardCurrency ? Model().UnitPriceProvider->GetUnitHardPrice(id)
                                             : Model().UnitPriceProvider->GetUnitSoftPrice(id);
    // The currency named in the price, not the button clicked, decides what is charged and
    // counted. Any other currency stops here, before anything has changed.
    if (price.Currency != "Soft" && price.Currency != "Hard")
        throw std::invalid_argument("A creature priced in " + price.Currency + ": " + id);
    if (ShownPriceDiffers(row, hardCurrency, price)) {
        // Never charge what the player was not shown: the row shows the price now asked.
        spdlog::warn("The price of {} changed to {} before the purchase; nothing is charged", id,
                     price.Value.ToString());
        if (CreaturesWindowView* view = View()) view->RefreshCreatures();
        return;
    }
    // Money is checked before room, so a player who lacks both sees the shortfall window and the
    // shop stays open.
    if (!currencyController.EnoughtCurrency(price)) {
        guiController.ShowNotEnoughCurrencyWindow(price);
        return;
    }
    EraController* era = planet.GetEraControllerContainsUnitData(id);
    if (era == nullptr) return;
    if (!era->CanSpawnUnit().Value()) {
        // The limit is read before closing, so the dialog that follows needs nothing more from the
        // era. Unlike the video path, the shop closes here.
        const int maxUnits = era->MaxUnitsCount();
        Close();
        if (eraFullWindow != nullptr) eraFullWindow->ShowEraFull(maxUnits);
        return;
    }
    // First change of the purchase; the returns and the throw all lie above, so a refused click
    // leaves planet, money and counters as they were.
    planet.AddUnit(id);
    currencyController.UpdateMoneyIncome();
    // Paying is a negative change: a price of 100 is passed on as -100.
    currencyController.CurrencyDelta(CurrencyValue{price.Currency, -price.Value});
    // Soft and hard purchases have separate counters. Counting must be done by the time this
    // method returns, since the click handler then compares the total to end the lesson.
    if (price.Currency == "Soft")
        planet.State().IncrementSoftCurrencyUnitBuyedCount(id);
    else
        planet.State().IncrementHardCurrencyUnitBuyedCount(id);
    // Saved after creature, payment and count, so the saved game holds all three together.
    gameStatesSaver.Save();
    if (CreaturesWindowView* view = View()) {
        view->RefreshCreatures();
        if (IAudioManager* audio = view->Services().audioManager) audio->PlayBuying();
    }
}

}  // namespace game
