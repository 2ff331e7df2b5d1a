#pragma once

#include <array>
#include <string_view>

namespace game {

// The four timed boosters; the values are stored in saved games and authored data.
enum class BoosterTypes : int {
    IncreaseSoftCurrencyIncome_x2 = 0,
    IncreaseSoftCurrencyIncome_x4 = 1,
    BirthrateBoost_x2 = 2,
    CreaturesSale_25 = 3,
};

inline constexpr std::array<BoosterTypes, 4> AllBoosterTypes = {
    BoosterTypes::IncreaseSoftCurrencyIncome_x2, BoosterTypes::IncreaseSoftCurrencyIncome_x4,
    BoosterTypes::BirthrateBoost_x2, BoosterTypes::CreaturesSale_25};

}  // namespace game
