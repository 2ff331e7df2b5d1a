/*
 * Keeps three things in step: the saved offer states, the controllers wrapped around them and the
 * list of running offers. Starting an offer appends a state, wraps it and lists it; buying it or
 * running out of time only takes it off the list. Initialize rebuilds the list from the saved
 * states, so these must be loaded before it is called. For one-time products a ready store's
 * receipt outranks the saved bought flag.
 */
#include "game/offers/OffersController.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/core/ITimeProvider.h"
#include "game/data/IOffersDataReadOnly.h"
#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/data/StarterKitOfferData.h"
#include "game/states/IOfferStatesProvider.h"
#include "game/states/OfferState.h"
#include "game/store/IPurchaseInitiater.h"
#include "game/store/IPurchaseProductsProvider.h"

namespace game {

OffersController::OffersController(const IOffersDataReadOnly& offersData,
                                   IOfferStatesProvider& offerStatesProvider,
                                   const ITimeProvider& timeProvider,
                                   const IPurchaseProductsProvider& purchaseProductsProvider,
                                   const IPurchaseInitiater& purchaseInitiater, Random& random)
    : offersData(offersData),
      offerStatesProvider(offerStatesProvider),
      timeProvider(timeProvider),
      purchaseProductsProvider(purchaseProductsProvider),
      purchaseInitiater(purchaseInitiater),
      random(random) {}

OffersController::~OffersController() = default;

void OffersController::Initialize() {
    // Comes before the loop because it changes the bought flags the loop reads: an offer with a
    // receipt is not run again, and one whose flag is cleared can run if time remains.
    if (purchaseInitiater.IsInitialized()) Reconcile();
    const DateTime now = timeProvider.Time();
    for (const std::unique_ptr<OfferState>& state : offerStatesProvider.OfferStates()) {
        if (state->Buyed()) continue;
        const OfferDataBase& data = offersData.GetOfferData(state->DataId());
        // Strictly later: an offer started at 10:00 for 6 hours runs at 15:59 but not at 16:00,
        // matching UpdateProcess, which removes an offer with zero time left.
        if (state->StartTime() + data.Duration() > now) Run(*state);
    }
}

// Only one-time products are reconciled: the store keeps their receipt for good, so its
// answer is the truth. A consumable's receipt is gone once the purchase is finished; reading
// that as "not bought" would bring a bought multiply bonus back.
void OffersController::Reconcile() {
    for (const std::unique_ptr<OfferDataBase>& data : offersData.OfferDatas()) {
        const std::optional<bool> hasReceipt = OneTimeReceipt(*data);
        // No answer is not the same as no receipt: it leaves the saved flag alone, while a
        // definite false clears it below.
        if (!hasReceipt) continue;
        OfferState* state = offerStatesProvider.FindOfferState(data->Id());
        if (*hasReceipt) {
            if (state != nullptr) {
                state->SetBuyed(true);
            } else {
                // The purchase has no saved state here, so one is created already bought. It is
                // not run, and later queries find it even when the store is not ready.
                auto bought = std::make_unique<OfferState>(Guid::NewGuid(random), data->Id(),
                                                           timeProvider.Time(), std::string());
                bought->SetBuyed(true);
                offerStatesProvider.OfferStates().push_back(std::move(bought));
            }
        } else if (state != nullptr && state->Buyed()) {
            spdlog::warn("The store holds no receipt of {} any more; the offer is not bought",
                         data->ProductId());
            state->SetBuyed(false);
        }
    }
}

void OffersController::UpdateProcess() {
    const DateTime now = timeProvider.Time();
    // Expired offers are collected first and removed afterwards, since removing from the list
    // while looping over it would disturb the loop.
    offersForRemove.clear();
    for (IOffer* offer : offers)
        if (offer->TimeLeft(now) <= TimeSpan::Zero()) offersForRemove.push_back(offer);
    for (IOffer* offer : offersForRemove) offers.Remove(offer);
    offersForRemove.clear();
}

OfferState* OffersController::TryGetOfferState(const Guid& dataId) const {
    return offerStatesProvider.FindOfferState(dataId);
}

const SpinMasterOfferData& OffersController::GetSpinMasterOfferData() const {
    return offersData.GetOfferData<SpinMasterOfferData>();
}

const StarterKitOfferData& OffersController::GetStarterKitOfferData() const {
    return offersData.GetOfferData<StarterKitOfferData>();
}

const MultiplyBonusOfferData& OffersController::GetMultiplyBonusOfferData() const {
    return offersData.GetOfferData<MultiplyBonusOfferData>();
}

IOffer& OffersController::StartOffer(const Guid& dataId, const std::string& planetId) {
    offersData.GetOfferData(dataId);  // an id that is not an offer fails before anything changes
    // The vector may reallocate as it grows, but the states live behind unique_ptr and don't move,
    // so the references held by earlier controllers stay valid.
    offerStatesProvider.OfferStates().push_back(
        std::make_unique<OfferState>(Guid::NewGuid(random), dataId, timeProvider.Time(), planetId));
    return Run(*offerStatesProvider.OfferStates().back());
}

void OffersController::BuyOffer(const Guid& offerId) {
    const std::vector<IOffer*>& running = offers.Value();
    const auto found = std::find_if(running.begin(), running.end(),
                                    [&](const IOffer* offer) { return offer->Id() == offerId; });
    if (found == running.end()) {
        spdlog::error("Can't find offer with id={}", offerId.ToString());
        return;
    }
    IOffer* offer = *found;
    // The cast holds because Run is the only place that adds to the list, and it adds
    // OfferController objects.
    static_cast<OfferController*>(offer)->State().SetBuyed(true);
    offers.Remove(offer);
}

IOffer& OffersController::ClaimOfferForPurchase(const Guid& dataId) {
    for (IOffer* offer : offers.Value()) {
        if (offer->Data().Id() != dataId) continue;
        // BuyOffer removes an element from the list being looped over, so the method must return
        // straight after it. The pointer stays usable because offerControllers still owns the
        // object.
        BuyOffer(offer->Id());
        return *offer;
    }
    std::vector<std::unique_ptr<OfferState>>& states = offerStatesProvider.OfferStates();
    OfferState* state = nullptr;
    // Searches from the back for the newest state: if the same offer was started on planet A and
    // then on B, the one for B is claimed.
    for (auto last = states.rbegin(); last != states.rend() && state == nullptr; ++last)
        if ((*last)->DataId() == dataId) state = last->get();
    if (state == nullptr) {
        states.push_back(std::make_unique<OfferState>(Guid::NewGuid(random), dataId,
                                                      timeProvider.Time(), std::string()));
        state = states.back().get();
    }
    state->SetBuyed(true);
    // Track, not Run: the caller needs an offer to grant from, but a bought one must not appear
    // among the running offers.
    return Track(*state);
}

bool OffersController::OfferWasBuyed(const Guid& dataId) const {
    // The condition tests whether the store answered, not what it said. An answer of false is
    // returned as such, even if the saved state says bought.
    if (const std::optional<bool> hasReceipt = OneTimeReceipt(offersData.GetOfferData(dataId)))
        return *hasReceipt;
    const OfferState* state = offerStatesProvider.FindOfferState(dataId);
    return state != nullptr && state->Buyed();
}

bool OffersController::OfferWasShowed(const Guid& dataId) const {
    // Here a missing receipt doesn't settle the matter: an offer can have been shown without being
    // bought, so false falls through to the saved states.
    if (OneTimeReceipt(offersData.GetOfferData(dataId)).value_or(false)) return true;
    return offerStatesProvider.FindOfferState(dataId) != nullptr;
}

// Asks only the saved states, as a receipt says nothing about a planet. An offer shown on planet A
// doesn't count as shown on B.
bool OffersController::OfferWasShowed(const Guid& dataId, const std::string& planetId) const {
    for (const std::unique_ptr<OfferState>& state : offerStatesProvider.OfferStates())
        if (state->DataId() == dataId && state->PlanetId() == planetId) return true;
    return false;
}

std::optional<bool> OffersController::OneTimeReceipt(const OfferDataBase& data) const {
    if (!purchaseInitiater.IsInitialized()) return std::nullopt;
    const platform::StoreProduct* product = purchaseProductsProvider.GetProduct(data.ProductId());
    if (product == nullptr || product->definition.kind != platform::ProductKind::NonConsumable)
        return std::nullopt;
    return product->HasReceipt();
}

// Doesn't check the bought flag or the time left; Initialize does so before calling, and
// StartOffer passes a fresh state.
OfferController& OffersController::Run(OfferState& state) {
    OfferController& offer = Track(state);
    offers.Add(&offer);
    return offer;
}

// Each call builds a new controller, even for a state that already has one, and leaves the running
// list untouched.
OfferController& OffersController::Track(OfferState& state) {
    offerControllers.push_back(
        std::make_unique<OfferController>(state, offersData.GetOfferData(state.DataId())));
    return *offerControllers.back();
}

}  // namespace game
