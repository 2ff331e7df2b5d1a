#pragma once

#include "game/foundation/BoolNotifyProperty.h"
#include "game/store/IVipStateReadOnly.h"

namespace game {

// The VIP subscription as incomes see it while the game sells none: never subscribed, with the
// authored terms. The purchase side takes its place once VIP can be bought.
class VipSubscriptionState final : public IVipStateReadOnly {
public:
    explicit VipSubscriptionState(const IVipDataReadOnly& vipData) : vipData(vipData) {}

    const INotifyPropertyReadOnly<bool>& IsSubscribed() const override { return subscribed; }
    const IVipDataReadOnly& VipData() const override { return vipData; }

private:
    const IVipDataReadOnly& vipData;
    BoolNotifyProperty subscribed;
};

}  // namespace game
