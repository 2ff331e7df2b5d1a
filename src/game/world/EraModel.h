#pragma once

namespace game {

class EraData;
class EraState;
class IMoneyIncomeShower;

// What an era controller runs: the era's record, its saved field, and where floating income
// texts are shown (none while that panel is not part of the game).
struct EraModel {
    const EraData* Data = nullptr;
    EraState* State = nullptr;
    IMoneyIncomeShower* MoneyIncome = nullptr;
};

}  // namespace game
