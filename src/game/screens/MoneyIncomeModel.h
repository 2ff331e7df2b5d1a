#pragma once

namespace game {

// The income panel needs no data.
struct MoneyIncomeModel {};

}  // namespace game
