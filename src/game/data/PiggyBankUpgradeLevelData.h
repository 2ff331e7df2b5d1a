#pragma once

#include "game/data/UpgradeLevelBase.h"

namespace game {

// A level of the piggy-bank upgrade: the most seconds away it pays for.
class PiggyBankUpgradeLevelData final : public UpgradeLevelBase {
public:
    PiggyBankUpgradeLevelData(CurrencyValue price, int time)
        : UpgradeLevelBase(std::move(price)), time(time) {}

    int Time() const { return time; }

private:
    int time;
};

}  // namespace game
