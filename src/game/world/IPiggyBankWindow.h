#pragma once

#include "game/foundation/CurrencyValue.h"

namespace game {

// The piggy bank that offers what the planet earned while the player was away.
class IPiggyBankWindow {
public:
    virtual ~IPiggyBankWindow() = default;

    // `amount` is a "Soft" value above zero.
    virtual void ShowPiggyBank(const CurrencyValue& amount) = 0;
};

}  // namespace game
