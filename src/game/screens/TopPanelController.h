#pragma once

#include <functional>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/core/Vector3.h"
#include "game/foundation/CurrencyValue.h"
#include "game/foundation/TimeSpan.h"
#include "game/gui/WindowControllerValueBase.h"
#include "game/screens/TopPanelModel.h"
#include "game/screens/TopPanelView.h"

namespace game {

class BoosterController;
class IBoosterControllersProvider;
class ICurrencyController;
class IGameStatesSaver;
struct ScreenWindowSlots;

// Drives the top panel: the balances and the income follow the currency controller, the
// booster timer the income boosters, and the bar the selected planet's merge reward. Rewards
// are credited and saved the moment they are earned; their flight to the balance only shows
// them. Tapping a balance opens the market at its section.
class TopPanelController final : public WindowControllerValueBase<TopPanelModel, TopPanelView> {
public:
    TopPanelController(ICurrencyController& currencyController,
                       IBoosterControllersProvider& boosterControllersProvider,
                       IGameStatesSaver& gameStatesSaver, ScreenWindowSlots& windowSlots);

    // Unloads the previous planet's model, then loads this one (the view must be connected).
    void ShowModel(const TopPanelModel& model);
    // A picture of `reward`'s currency flies from the world point to its balance.
    void PlayReward(engine::Vector3 start, const CurrencyValue& reward,
                    std::function<void()> arrived);

protected:
    void InternalConnectView(TopPanelView& view) override;
    void InternalDisconnectView(TopPanelView& view) override;
    void InternalLoadModel(const TopPanelModel& model) override;
    void InternalUnloadModel(const TopPanelModel& model) override;

private:
    void RefreshBoosterTimer();
    TimeSpan ShownBoosterTime() const;
    void ShowAmounts();

    ICurrencyController& currencyController;
    IGameStatesSaver& gameStatesSaver;
    ScreenWindowSlots& windowSlots;
    BoosterController& moneyIncomeX2Booster;
    BoosterController& moneyIncomeX4Booster;
    std::vector<engine::Subscription> viewSubscriptions;
    std::vector<engine::Subscription> modelSubscriptions;
};

}  // namespace game
