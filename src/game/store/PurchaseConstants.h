#pragma once

namespace game::Constants::Purchase {

// Product ids of the store catalogue the game knows by name.
inline constexpr const char* DisableAdsProductId = "disable_ads";
inline constexpr const char* VipProductId = "vip";
inline constexpr const char* SpinMasterProductId = "spinmaster";
inline constexpr const char* StarterKitProductId = "starterkit";
// The price text shown until the store has told its prices.
inline constexpr const char* NonPriceText = "-";

}  // namespace game::Constants::Purchase
