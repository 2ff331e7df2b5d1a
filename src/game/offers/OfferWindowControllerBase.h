#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/core/ITimeProvider.h"
#include "game/data/IOfferData.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "game/offers/IOffer.h"
#include "game/offers/IOffersController.h"
#include "game/store/IPurchaseInitiater.h"

namespace game {

// What the three offer dialogs share: the store's price, the count-down (the dialog closes by
// itself the frame after it shows zero), and the buy button. A press subscribes the purchase
// handler once, however often the player presses after a cancelled purchase, so one purchase
// never grants twice; when the offer's product comes through, the offer is bought, its kind
// grants its contents and the dialog closes.
template <typename TModel, typename TView>
class OfferWindowControllerBase : public DialogWindowControllerBase<TModel, TView> {
public:
    OfferWindowControllerBase(const ITimeProvider& timeProvider,
                              IPurchaseInitiater& purchaseInitiater,
                              IOffersController& offersController, CallbackStack& cancelStack)
        : DialogWindowControllerBase<TModel, TView>(cancelStack),
          timeProvider(timeProvider),
          offersController(offersController),
          purchaseInitiater(purchaseInitiater) {}

    // The offer the dialog is loaded with, or none.
    const IOffer* CurrentOffer() const { return this->Model().Offer; }
    // A press started a purchase and its handler still waits for the offer's product.
    bool WaitsForPurchase() const { return purchaseCompleted.IsActive(); }
    // Grants a purchase no dialog waited for (see OfferWindows).
    void ApplyUnclaimedPurchase(const IOffer& offer) { ApplyOfferReward(offer); }
    // The authored offer this dialog sells.
    virtual const IOfferData& Data() const = 0;

protected:
    bool CanBeCanceled() const override { return true; }

    // The kind's contents: credited and saved.
    virtual void ApplyOfferReward(const IOffer& offer) = 0;
    // The kind's part of the window.
    virtual void FillView(TView& view) = 0;

    void InternalConnectView(TView& view) override {
        DialogWindowControllerBase<TModel, TView>::InternalConnectView(view);
        const IOffer& offer = *this->Model().Offer;
        view.SetPriceValue(offer.Data().Price());
        timerRoutine = view.StartRoutine(TimerRoutine(view, offer));
        buyClicked = view.BuyButtonClicked.Subscribe([this] { OnBuyButtonClicked(); });
        FillView(view);
    }

    void InternalDisconnectView(TView& view) override {
        view.StopRoutine(timerRoutine);
        buyClicked.Reset();
        DialogWindowControllerBase<TModel, TView>::InternalDisconnectView(view);
    }

    const ITimeProvider& timeProvider;
    IOffersController& offersController;

private:
    engine::Routine TimerRoutine(TView& view, const IOffer& offer) {
        for (;;) {
            const TimeSpan timeLeft = offer.TimeLeft(timeProvider.Time());
            view.SetTimer(timeLeft);
            co_await engine::NextFrame{};
            if (timeLeft <= TimeSpan::Zero()) {
                this->Close();
                co_return;
            }
        }
    }

    void OnBuyButtonClicked() {
        if (!purchaseInitiater.IsInitialized()) return;
        pendingOffer = this->Model().Offer;
        if (!purchaseCompleted.IsActive()) {
            purchaseCompleted = purchaseInitiater.PurchaseCompleted.Subscribe(
                [this](const platform::StoreProduct& product) { OnPurchaseCompleted(product); });
        }
        purchaseInitiater.InitiatePurchase(pendingOffer->Data().ProductId());
    }

    void OnPurchaseCompleted(const platform::StoreProduct& product) {
        if (pendingOffer == nullptr || product.Id() != pendingOffer->Data().ProductId()) return;
        purchaseCompleted.Reset();
        const IOffer& offer = *pendingOffer;
        pendingOffer = nullptr;
        offersController.BuyOffer(offer.Id());
        ApplyOfferReward(offer);
        if (this->HasView()) this->Close();
    }

    IPurchaseInitiater& purchaseInitiater;
    const IOffer* pendingOffer = nullptr;  // the offer whose purchase was started last
    engine::RoutineHandle timerRoutine;
    engine::Subscription buyClicked;
    engine::Subscription purchaseCompleted;
};

}  // namespace game
