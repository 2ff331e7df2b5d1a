/*
 * Ties seven window view classes to the string names under which the component registry knows
 * them.
 */
#include "game/store/StoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/store/DailyVipRewardWindow.h"
#include "game/store/MarketWindow.h"
#include "game/store/MoreGoldWindow.h"
#include "game/store/NotEnoughHardCurrencyWindow.h"
#include "game/store/PiggyBankWindow.h"
#include "game/store/PurchaseConfirmationWindow.h"
#include "game/store/VipWindow.h"

namespace game {

void RegisterStoreComponents(engine::ComponentRegistry& registry) {
    // Each string equals its class name but is independent of it: renaming a class leaves the
    // string as it was, and a changed string has to be changed wherever the name is used for
    // lookup.
    registry.Register<MarketWindow>("MarketWindow");
    registry.Register<VipWindow>("VipWindow");
    registry.Register<MoreGoldWindow>("MoreGoldWindow");
    registry.Register<PiggyBankWindow>("PiggyBankWindow");
    registry.Register<NotEnoughHardCurrencyWindow>("NotEnoughHardCurrencyWindow");
    registry.Register<DailyVipRewardWindow>("DailyVipRewardWindow");
    registry.Register<PurchaseConfirmationWindow>("PurchaseConfirmationWindow");
}

}  // namespace game
