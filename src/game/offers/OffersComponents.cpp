/*
 * Ties each offer view class to a string name, the dialogs through RegisterWindow and the icons
 * directly in the registry.
 */
#include "game/offers/OffersComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gui/RegisterWindow.h"
#include "game/offers/MultiplyBonusOfferWindow.h"
#include "game/offers/MultiplyOfferIconControl.h"
#include "game/offers/OfferIconControl.h"
#include "game/offers/SpinMasterOfferWindow.h"
#include "game/offers/StarterKitOfferWindow.h"

namespace game {

void RegisterOffersComponents(engine::ComponentRegistry& registry) {
    RegisterWindow<SpinMasterOfferWindow>(registry, "SpinMasterOfferWindow");
    RegisterWindow<StarterKitOfferWindow>(registry, "StarterKitOfferWindow");
    RegisterWindow<MultiplyBonusOfferWindow>(registry, "MultiplyBonusOfferWindow");
    // The starter kit and roulette icon controllers both look up this one class, so it serves two
    // icons.
    registry.Register<OfferIconControl>("OfferIconControl");
    registry.Register<MultiplyOfferIconControl>("MultiplyOfferIconControl");
}

}  // namespace game
