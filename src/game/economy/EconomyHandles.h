#pragma once

namespace game {

class CurrencyController;
class CurrencyControllerUpdater;
class CurrencyFormater;

// What the start-up made of this folder: the amount formatter, the balances and the
// income's routine. Plain handles; the start-up's ownership stack owns the objects (see
// docs/StartUp.md).
struct EconomyHandles {
    CurrencyFormater* currencyFormater = nullptr;
    CurrencyController* currencyController = nullptr;
    // Its routine refers to the controllers above and stops when it is destroyed.
    CurrencyControllerUpdater* currencyControllerUpdater = nullptr;
};

}  // namespace game
