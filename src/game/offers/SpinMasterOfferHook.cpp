/*
 * Starts the spin master offer when the roulette asks for it, and keeps at most one icon for it
 * while a roulette window is connected. Connecting first looks through the offers already running,
 * then follows the list's add and remove events. These paths share iconController, which is null
 * while there is no icon.
 */
#include "game/offers/SpinMasterOfferHook.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/gui/IGuiController.h"
#include "game/gui/Window.h"
#include "game/offers/IOffer.h"
#include "game/offers/IOffersController.h"
#include "game/offers/RouletteOfferIconController.h"
#include "game/offers/SpinMasterOfferWindowModel.h"
#include "game/states/IGameStatesSaver.h"

namespace game {

SpinMasterOfferHook::SpinMasterOfferHook(IOffersController& offersController,
                                         IGuiController& guiController,
                                         IGameStatesSaver& gameStatesSaver,
                                         const ITimeProvider& timeProvider)
    : offersController(offersController),
      guiController(guiController),
      gameStatesSaver(gameStatesSaver),
      timeProvider(timeProvider) {}

// Defined here because the header only declares the icon controller's class, and unique_ptr needs
// the full type to delete it.
SpinMasterOfferHook::~SpinMasterOfferHook() = default;

bool SpinMasterOfferHook::TryStartSpinMasterOffer() {
    const SpinMasterOfferData& data = offersController.GetSpinMasterOfferData();
    // An offer shown before is refused, with no window and no save.
    if (offersController.OfferWasShowed(data.Id())) return false;
    IOffer& offer = offersController.StartOffer(data.Id(), std::string());
    guiController.ShowSpinMasterOfferWindow({.Offer = &offer});
    // Saving after the start lets the saved state include it.
    gameStatesSaver.Save();
    return true;
}

void SpinMasterOfferHook::ConnectOfferIcon(Window& roulette, engine::Node& iconParent) {
    // Clearing the old connection first removes its icon and handlers before the window and parent
    // are replaced.
    DisconnectOfferIcon();
    window = &roulette;
    parent = &iconParent;
    // The subscriptions below report only later changes, so an offer already running is picked up
    // here.
    for (IOffer* offer : offersController.Offers()) {
        if (!IsSpinMaster(offer)) continue;
        CreateIcon(*offer);
        break;
    }
    offerAdded = offersController.Offers().SubscribeItemAdded([this](int, IOffer* const& offer) {
        if (IsSpinMaster(offer) && iconController == nullptr) CreateIcon(*offer);
    });
    offerRemoved =
        offersController.Offers().SubscribeItemRemoved([this](int, IOffer* const& offer) {
            // Comparing pointers keeps the icon when a different offer ends.
            if (iconController != nullptr && iconController->Offer() == offer) RemoveIcon();
        });
}

void SpinMasterOfferHook::DisconnectOfferIcon() {
    // The handlers go first, so none can make an icon during the teardown.
    offerAdded.Reset();
    offerRemoved.Reset();
    RemoveIcon();
    window = nullptr;
    parent = nullptr;
}

bool SpinMasterOfferHook::IsSpinMaster(const IOffer* offer) const {
    return offer != nullptr && offer->Data().Id() == offersController.GetSpinMasterOfferData().Id();
}

void SpinMasterOfferHook::CreateIcon(IOffer& offer) {
    if (window == nullptr || parent == nullptr) return;
    engine::Resources& resources = window->GetApp().GetResources();
    engine::Node& icon =
        window->Instantiate(resources.LoadTemplate(offer.Data().IconTemplate()), parent);
    iconController = std::make_unique<RouletteOfferIconController>(guiController, timeProvider);
    iconController->LoadModel({.Offer = &offer});
    iconController->ConnectIcon(icon);
}

void SpinMasterOfferHook::RemoveIcon() {
    if (iconController == nullptr) return;
    // Undoes CreateIcon in reverse: the view is released before the model, and the controller
    // last.
    iconController->DisconnectView();
    iconController->UnloadModel();
    iconController.reset();
}

}  // namespace game
