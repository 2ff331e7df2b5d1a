#pragma once

namespace game {

// The sections of the market window, in their order on its tab bar.
enum class MarketSection { VIP, SOFT_CURRENCY, HARD_CURRENCY, BOOSTERS };

}  // namespace game
