#pragma once

namespace game {

// The market's sections, top to bottom; the value is the section's index in the scroll content.
enum class MarketWindowSection { VIP = 0, BOOSTERS = 1, HARD_CURRENCY = 2, SOFT_CURRENCY = 3 };

}  // namespace game
