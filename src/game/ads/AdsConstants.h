#pragma once

namespace game::Constants::Ads {

// The placements rewarded videos are requested under.
inline constexpr const char* Interstition = "interstition";
inline constexpr const char* Chest = "chest";
inline constexpr const char* X2 = "x2";
inline constexpr const char* X4 = "x4";
inline constexpr const char* Roulette = "roulette";
inline constexpr const char* BonusEvolution = "bonus_evolution";
inline constexpr const char* Store = "store";
inline constexpr const char* PiggyBank = "moneybox";
inline constexpr const char* Creature = "unit";
inline constexpr const char* Mission = "missions";

// Seconds the advertisement buttons wait after any request.
inline constexpr int Interval = 10;
// Seconds before the waiting window offers its close button.
inline constexpr float ShowCloseButtonDelay = 3;
// The build setting holding the mediation service's application key (eight hex digits).
inline constexpr const char* AppKeySetting = "AdsAppKey";

}  // namespace game::Constants::Ads
