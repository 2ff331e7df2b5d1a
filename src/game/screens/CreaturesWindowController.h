#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/gui/InterstitionDialogWindowControllerBase.h"
#include "game/screens/CreaturesWindowModel.h"
#include "game/screens/CreaturesWindowView.h"

namespace game {

class BoosterController;
class CreatureControl;
class IAdsController;
class ICurrencyController;
class IEraFullWindow;
class IGameStatesSaver;
class IGuiController;
class IScreensTutorial;
class UnitsData;
struct CurrencyValue;

// The creatures shop: lists the planet's creatures from the first up to a few behind the
// newest opened one, with their soft and hard prices, and sells them. A bought creature lands
// in a box on its era's field, the price is paid and counted (the next one costs more), and
// the game is saved. Too little money changes nothing and asks the facade for the shortfall
// window; a full field closes the shop and says so. The newest row also gives its creature for
// a video, once the buttons' cool-down after the last video is over. While the window is open
// the prices follow the creature sale as it starts and ends, and a click pays the price its row
// shows or nothing.
class CreaturesWindowController final
    : public InterstitionDialogWindowControllerBase<CreaturesWindowModel, CreaturesWindowView> {
public:
    CreaturesWindowController(IGuiController& guiController, IEraFullWindow* eraFullWindow,
                              const BoosterController& creaturesSaleBooster,
                              ICurrencyController& currencyController, const UnitsData& unitsData,
                              IGameStatesSaver& gameStatesSaver, CallbackStack& cancelStack);

    // The creature ids of the rows, in row order (empty while closed).
    const std::vector<std::string>& RowUnitIds() const { return rowUnitIds; }
    // What a click on a row's soft or hard price does.
    void TryBuyUnit(std::size_t row, bool hardCurrency);
    // The first purchase's tutorial ends with a creature bought for coins; none: not taught.
    void SetTutorial(IScreensTutorial* screensTutorial) { tutorial = screensTutorial; }
    // Where the newest row's video comes from; none: no video button.
    void SetAdsController(IAdsController* controller) { adsController = controller; }
    // What a click on the newest row's video button does.
    void TryGetUnitForAds(std::size_t row);

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(CreaturesWindowView& view) override;
    void InternalDisconnectView(CreaturesWindowView& view) override;

private:
    void FillRow(std::size_t row, CreatureControl& control) const;
    // The price shown on the row, when it is in sight, differs from the one a purchase charges.
    bool ShownPriceDiffers(std::size_t row, bool hardCurrency, const CurrencyValue& price) const;
    bool TutorialPointsAtFirstRow() const;
    void UpdateAdsDelay();

    IGuiController& guiController;
    IEraFullWindow* eraFullWindow;
    const BoosterController& creaturesSaleBooster;
    ICurrencyController& currencyController;
    const UnitsData& unitsData;
    IGameStatesSaver& gameStatesSaver;
    IScreensTutorial* tutorial = nullptr;
    IAdsController* adsController = nullptr;
    std::vector<std::string> rowUnitIds;
    engine::Subscription softClicked;
    engine::Subscription hardClicked;
    engine::Subscription adsClicked;
    engine::Subscription adsDelayChanged;
    engine::Subscription saleTimeLeftChanged;
    bool saleRuns = false;  // as the rows show it
};

}  // namespace game
