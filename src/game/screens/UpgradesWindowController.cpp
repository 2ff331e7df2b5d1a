/*
 * Fills the upgrades dialog with rows and sells the next level of an upgrade. Loading the model
 * registers each upgrade's data, state and row updater under its id; connecting a view then makes
 * the rows, which look these up by that id, so the model has to be loaded first. A click on a
 * row's buy button leads to TryBuyUpgrade, which changes the state and the balance, saves, and
 * redraws that row. Disconnecting returns the rows to the window, while the registrations stay
 * until the model is unloaded.
 */
#include "game/screens/UpgradesWindowController.h"

#include <spdlog/spdlog.h>

#include "game/data/CombineCreaturesRewardUpgradeData.h"
#include "game/data/EggCreatureLevelUpgradeData.h"
#include "game/data/EggTimerUpgradeData.h"
#include "game/data/PiggyBankUpgradeData.h"
#include "game/economy/ICurrencyController.h"
#include "game/economy/TimeSpanTexts.h"
#include "game/gui/IGuiController.h"
#include "game/localization/ILocalizator.h"
#include "game/screens/UpgradeControl.h"
#include "game/screens/UpgradeLevelValuesUpdater.h"
#include "game/states/IGameStatesSaver.h"
#include "game/states/UpgradeState.h"

namespace game {

namespace {

// Turns a getter of a concrete level type into the text function an updater needs. The cast is
// unchecked, so TLevel must be the type of the levels held by the data it is registered with.
template <typename TLevel, typename TValue>
UpgradeLevelValuesUpdater::LevelValue WholeNumber(TValue (TLevel::*value)() const) {
    return [value](const UpgradeLevelBase& level, const ILocalizator*) {
        return std::to_string((static_cast<const TLevel&>(level).*value)());
    };
}

// The time the piggy bank keeps earning, as every duration reads ("1h 30m").
std::string Hours(const UpgradeLevelBase& level, const ILocalizator* localizator) {
    const auto seconds = static_cast<const PiggyBankUpgradeLevelData&>(level).Time();
    return TimeSpanTexts::Duration(TimeSpan::FromSeconds(seconds), localizator);
}

}  // namespace

UpgradesWindowController::UpgradesWindowController(IGuiController& guiController,
                                                   CallbackStack& cancelStack)
    : InterstitionDialogWindowControllerBase(cancelStack), guiController(guiController) {}

UpgradesWindowController::~UpgradesWindowController() = default;

// Data and state are kept as plain pointers, so the model's objects must live until
// InternalUnloadModel; the updater is owned here. Registering an id again replaces its earlier
// entries.
void UpgradesWindowController::Register(const IUpgradeDataBase& data, UpgradeState& state,
                                        std::unique_ptr<IUpgradeControlUpdater> updater) {
    upgradeDatasDictionary[data.Id()] = &data;
    upgradeStatesDictionary[data.Id()] = &state;
    upgradeControlUpdatersDictionary[data.Id()] = std::move(updater);
}

void UpgradesWindowController::InternalLoadModel(const UpgradesWindowModel& model) {
    DialogWindowControllerBase::InternalLoadModel(model);
    // The data and state pointers of all four upgrades are dereferenced here, so none of them may
    // be null.
    const auto& merge = *model.CombineCreaturesRewardUpgradeData;
    Register(merge, *model.CombineCreaturesRewardUpgradeState,
             std::make_unique<UpgradeLevelValuesUpdater>(
                 merge, WholeNumber(&CombineCreaturesRewardUpgradeDataLevel::TargetCombinesCount),
                 std::nullopt));
    const auto& piggy = *model.PiggyBankUpgradeData;
    Register(piggy, *model.PiggyBankState,
             std::make_unique<UpgradeLevelValuesUpdater>(piggy, Hours, std::nullopt));
    // This upgrade and the egg timer have a value before their first level, so they pass it as
    // text; the two above pass nullopt because they have none.
    const auto& eggLevel = *model.EggCreatureLevelUpgradeData;
    Register(eggLevel, *model.EggCreatureLevelUpgradeState,
             std::make_unique<UpgradeLevelValuesUpdater>(
                 eggLevel, WholeNumber(&EggCreatureLevelUpgradeDataLevel::TargetLevel),
                 std::to_string(model.DefaultCreatureLevelValue)));
    const auto& eggTimer = *model.EggTimerUpgradeData;
    Register(eggTimer, *model.EggTimerUpgradeState,
             std::make_unique<UpgradeLevelValuesUpdater>(
                 eggTimer, WholeNumber(&EggTimerUpgradeDataLevel::TargetTime),
                 std::to_string(model.DefaulTimerValue)));
}

void UpgradesWindowController::InternalUnloadModel(const UpgradesWindowModel& model) {
    upgradeDatasDictionary.clear();
    upgradeStatesDictionary.clear();
    upgradeControlUpdatersDictionary.clear();
    DialogWindowControllerBase::InternalUnloadModel(model);
}

// The order of these calls is the order in which rows are requested and shownUpgradeIds is filled.
void UpgradesWindowController::InternalConnectView(UpgradesWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    AddRow(view, Model().EggTimerUpgradeData);
    AddRow(view, Model().PiggyBankUpgradeData);
    AddRow(view, Model().CombineCreaturesRewardUpgradeData);
    AddRow(view, Model().EggCreatureLevelUpgradeData);
}

void UpgradesWindowController::AddRow(UpgradesWindow& view, const IUpgradeDataBase* data) {
    // The opened index counts from zero and the required level from one, hence the + 1: with index
    // 4 opened, an upgrade requiring level 5 gets a row and one requiring 6 is left out.
    if (Model().UnitMaxOpenedIndex + 1 < data->UnitLevelRequired()) return;
    UpgradeControl& control =
        view.CreateUpgradeControl(data->Name(), data->Description(), data->IconTemplate());
    // The click handler keeps its own copy of the id, as it runs long after this call.
    const std::string id = data->Id();
    buyClicks.push_back(
        control.BuyButtonClicked.Subscribe([this, id](UpgradeControl&) { TryBuyUpgrade(id); }));
    // The control has to be in the dictionary before UpdateRow, which finds it there and would
    // otherwise return without filling the row.
    upgradeControlsDictionary[id] = &control;
    shownUpgradeIds.push_back(id);
    UpdateRow(id);
}

void UpgradesWindowController::UpdateRow(const std::string& id) {
    UpgradeControl* control = FindUpgradeControl(id);
    if (control == nullptr) return;
    const IUpgradeDataBase& data = *upgradeDatasDictionary.at(id);
    const UpgradeState& state = *upgradeStatesDictionary.at(id);
    // BoughtLevel is -1 when nothing is bought, so level + 1 is the index of the next level. With
    // three levels, -1 prices index 0 and 1 prices index 2, while 2 gives 3, which is past the
    // end, and the button is hidden.
    const int level = UpgradeLevelValuesUpdater::BoughtLevel(data, state);
    if (level + 1 < static_cast<int>(data.UpgradeLevelsCount()))
        control->SetPrice(data.GetUpgradeLevel(static_cast<std::size_t>(level + 1)).Price());
    else
        control->HidePriceButton();
    // Without a view there is no localizator, and the updater is given null.
    const ILocalizator* localizator = View() != nullptr ? View()->Services().localizator : nullptr;
    upgradeControlUpdatersDictionary.at(id)->UpdateControl(*control, state, localizator);
}

// Returns null for an upgrade without a row, such as one whose required unit level isn't reached
// yet.
UpgradeControl* UpgradesWindowController::FindUpgradeControl(const std::string& id) const {
    const auto found = upgradeControlsDictionary.find(id);
    return found != upgradeControlsDictionary.end() ? found->second : nullptr;
}

// Both checks come before any change, so a refused purchase leaves state and balance as they were.
// An id that isn't registered makes at() throw.
void UpgradesWindowController::TryBuyUpgrade(const std::string& id) {
    const IUpgradeDataBase& data = *upgradeDatasDictionary.at(id);
    UpgradeState& state = *upgradeStatesDictionary.at(id);
    const int level = UpgradeLevelValuesUpdater::BoughtLevel(data, state);
    if (level + 1 >= static_cast<int>(data.UpgradeLevelsCount())) {
        spdlog::warn("Upgrade {} has no level left to buy", id);
        return;
    }
    // The price is fetched before the level goes up; read afterwards with a fresh level, it would
    // be that of the following one.
    const CurrencyValue& price = data.GetUpgradeLevel(static_cast<std::size_t>(level + 1)).Price();
    if (!Model().CurrencyController->EnoughtCurrency(price)) {
        guiController.ShowNotEnoughCurrencyWindow(price);
        return;
    }
    // The level rises before the currency is taken, so whatever reacts to the new balance already
    // finds the upgrade bought. Saving comes after both, so that the save holds the level together
    // with its payment.
    state.IncrementUpgradeLevel();
    // Spending is a negative delta: a price of 50 is passed as -50 in the same currency.
    Model().CurrencyController->CurrencyDelta(CurrencyValue{price.Currency, -price.Value});
    Model().GameStatesSaver->Save();
    UpdateRow(id);
}

// The click subscriptions go first: the rows return to a pool, and a reused row must not still buy
// the upgrade it showed before. The dictionary is cleared only after the loop that needs its
// pointers.
void UpgradesWindowController::InternalDisconnectView(UpgradesWindow& view) {
    buyClicks.clear();
    for (auto& [id, control] : upgradeControlsDictionary) view.RemoveUpgradeControl(*control);
    upgradeControlsDictionary.clear();
    shownUpgradeIds.clear();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

}  // namespace game
