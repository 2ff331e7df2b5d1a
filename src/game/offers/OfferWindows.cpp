/*
 * Opens the three offer dialogs through one shared template and catches purchases that none of
 * their controllers is waiting for. The controllers are built once and reused, with a new model
 * loaded for each opening. A completed purchase is matched by product id against each kind in
 * turn, then left to the waiting controller or claimed and granted here.
 */
#include "game/offers/OfferWindows.h"

#include <spdlog/spdlog.h>

#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/data/StarterKitOfferData.h"
#include "game/gui/GuiController.h"
#include "game/offers/MultiplyBonusOfferWindowController.h"
#include "game/offers/SpinMasterOfferWindowController.h"
#include "game/offers/StarterKitOfferWindowController.h"

namespace game {

namespace {

// Loads the model and opens the dialog, unless it is open for that offer already.
template <typename TView, typename TController, typename TModel>
void Show(GuiController& guiController, TController& controller, const TModel& model) {
    if (controller.HasView()) {
        // Compares pointers, not ids: a second run of the same authored offer is another object
        // and replaces the open dialog.
        if (controller.CurrentOffer() == model.Offer) return;
        controller.Close();
    }
    // The controller outlives its dialogs, so the last model is unloaded before the new one goes
    // in. This runs on the first opening too, when none was loaded.
    controller.UnloadModel();
    controller.LoadModel(model);
    guiController.Open<TView>(controller);
}

}  // namespace

OfferWindows::OfferWindows(Services services)
    : guiController(services.guiController),
      offersController(services.offersController),
      spinMaster(std::make_unique<SpinMasterOfferWindowController>(
          services.timeProvider, services.purchaseInitiater, services.offersController,
          services.currencyDatas, services.currencyController, services.gameStatesSaver,
          services.cancelStack)),
      starterKit(std::make_unique<StarterKitOfferWindowController>(
          services.timeProvider, services.purchaseInitiater, services.offersController,
          services.currencyController, services.advertisementsSwitch, services.gameStatesSaver,
          services.cancelStack)),
      multiplyBonus(std::make_unique<MultiplyBonusOfferWindowController>(
          services.timeProvider, services.purchaseInitiater, services.offersController,
          services.unitsData, services.universe, services.cancelStack)) {
    // Subscribed at construction, ahead of the dialogs' own handlers, which are added only on a
    // press of the buy button.
    purchaseCompleted = services.purchaseInitiater.PurchaseCompleted.Subscribe(
        [this](const platform::StoreProduct& product) { GrantUnclaimedPurchase(product); });
}

// Defined here, where the controller types are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
OfferWindows::~OfferWindows() = default;

void OfferWindows::GrantUnclaimedPurchase(const platform::StoreProduct& product) {
    // Stops at the first kind that sells the product, so at most one kind grants it. A product
    // that is no offer's falls through all three.
    if (TryGrantUnclaimed(*spinMaster, product)) return;
    if (TryGrantUnclaimed(*starterKit, product)) return;
    TryGrantUnclaimed(*multiplyBonus, product);
}

template <typename TController>
bool OfferWindows::TryGrantUnclaimed(TController& controller,
                                     const platform::StoreProduct& product) {
    const IOfferData& data = controller.Data();
    if (product.Id() != data.ProductId()) return false;
    // Must be read while the controller's handler is still active: that handler resets itself
    // before granting, and a check made after it would grant the purchase twice. The wait also
    // survives closing the dialog.
    if (controller.WaitsForPurchase()) return true;  // its open dialog grants it
    spdlog::info(
        "The purchase of {} came with no offer window waiting for it; its offer is "
        "granted",
        product.Id());
    // The claim is evaluated first, so the offer is marked bought before its contents are granted.
    controller.ApplyUnclaimedPurchase(offersController.ClaimOfferForPurchase(data.Id()));
    return true;
}

void OfferWindows::ShowSpinMasterOfferWindow(const SpinMasterOfferWindowModel& model) {
    Show<SpinMasterOfferWindow>(guiController, *spinMaster, model);
}

void OfferWindows::ShowStarterKitOfferWindow(const StarterKitOfferWindowModel& model) {
    Show<StarterKitOfferWindow>(guiController, *starterKit, model);
}

void OfferWindows::ShowMultiplyBonusOfferWindow(const MultiplyBonusOfferWindowModel& model) {
    Show<MultiplyBonusOfferWindow>(guiController, *multiplyBonus, model);
}

}  // namespace game
