/*
 * Makes the store's window views known to the component registry, one call per view type, so a new
 * store window needs its own line here.
 */
#include "game/store/StoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gui/RegisterWindow.h"
#include "game/store/DailyVipRewardWindow.h"
#include "game/store/MarketWindow.h"
#include "game/store/MoreGoldWindow.h"
#include "game/store/NotEnoughHardCurrencyWindow.h"
#include "game/store/PiggyBankWindow.h"
#include "game/store/PurchaseConfirmationWindow.h"
#include "game/store/VipWindow.h"

namespace game {

void RegisterStoreComponents(engine::ComponentRegistry& registry) {
    // The names are plain strings the compiler cannot check. For PiggyBankWindow and
    // PurchaseConfirmationWindow they equal the resourceName in the window's Kind, so keep both in
    // step when renaming.
    RegisterWindow<MarketWindow>(registry, "MarketWindow");
    RegisterWindow<VipWindow>(registry, "VipWindow");
    RegisterWindow<MoreGoldWindow>(registry, "MoreGoldWindow");
    RegisterWindow<PiggyBankWindow>(registry, "PiggyBankWindow");
    RegisterWindow<NotEnoughHardCurrencyWindow>(registry, "NotEnoughHardCurrencyWindow");
    RegisterWindow<DailyVipRewardWindow>(registry, "DailyVipRewardWindow");
    RegisterWindow<PurchaseConfirmationWindow>(registry, "PurchaseConfirmationWindow");
}

}  // namespace game
