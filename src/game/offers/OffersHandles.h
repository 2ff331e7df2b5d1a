#pragma once

namespace game {

class EraPanelOfferIcons;
class OfferWindows;
class OffersController;
class SpinMasterOfferHook;
class UnitLevelOffers;

// What the start-up made of this folder: the timed offers, what starts them and their
// windows. Plain handles; the start-up's ownership stack owns the objects (see docs/StartUp.md).
struct OffersHandles {
    // The timed offers, and what starts them at a creature level and after the last spin.
    OffersController* offersController = nullptr;
    UnitLevelOffers* unitLevelOffers = nullptr;
    SpinMasterOfferHook* spinMasterOfferHook = nullptr;
    // The offer dialogs and the era panel's offer icons.
    OfferWindows* offerWindows = nullptr;
    EraPanelOfferIcons* eraPanelOfferIcons = nullptr;
};

}  // namespace game
