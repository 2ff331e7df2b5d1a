#pragma once

#include "game/data/AudioData.h"
#include "game/data/BoostersData.h"
#include "game/data/CurrencyDatas.h"
#include "game/data/ErasData.h"
#include "game/data/FlyingChestData.h"
#include "game/data/InterstitionData.h"
#include "game/data/LocalizationData.h"
#include "game/data/MarketData.h"
#include "game/data/MissionsData.h"
#include "game/data/MoreGoldData.h"
#include "game/data/OffersData.h"
#include "game/data/PlanetsData.h"
#include "game/data/RateUsData.h"
#include "game/data/RouletteData.h"
#include "game/data/SocialNetworksData.h"
#include "game/data/TutorialData.h"
#include "game/data/UnitsData.h"
#include "game/data/VipData.h"

namespace game {

// The game's balance and content, built once at start-up by DatabaseFactory and handed to every
// controller that needs it. Nothing changes while the game runs except the store price texts
// (market packs, "disable_ads", VIP, offers) and the spin cap, hence the few non-const getters.
class Database final {
public:
    Database(game::PlanetsData planetsData, game::UnitsData unitsData, game::ErasData erasData,
             game::LocalizationData localizationData, game::SocialNetworksData socialNetworksData,
             game::MarketData marketData, game::MoreGoldData moreGoldData, game::VipData vipData,
             game::FlyingChestData flyingChestData, game::InterstitionData interstitionData,
             game::CurrencyDatas currencyDatas, game::RouletteData rouletteData,
             game::BoostersData boostersData, game::OffersData offersData,
             game::RateUsData rateUsData, game::TutorialData tutorialData,
             game::AudioData audioData, game::MissionsData missionsData);

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const game::PlanetsData& PlanetsData() const { return planetsData; }
    const game::UnitsData& UnitsData() const { return unitsData; }
    const game::ErasData& ErasData() const { return erasData; }
    const game::LocalizationData& LocalizationData() const { return localizationData; }
    const game::SocialNetworksData& SocialNetworksData() const { return socialNetworksData; }
    const game::MarketData& MarketData() const { return marketData; }
    game::MarketData& MarketData() { return marketData; }
    const game::MoreGoldData& MoreGoldData() const { return moreGoldData; }
    const game::VipData& VipData() const { return vipData; }
    game::VipData& VipData() { return vipData; }
    const game::FlyingChestData& FlyingChestData() const { return flyingChestData; }
    const game::InterstitionData& InterstitionData() const { return interstitionData; }
    const game::CurrencyDatas& CurrencyDatas() const { return currencyDatas; }
    game::CurrencyDatas& CurrencyDatas() { return currencyDatas; }
    const game::RouletteData& RouletteData() const { return rouletteData; }
    const game::BoostersData& BoostersData() const { return boostersData; }
    const game::OffersData& OffersData() const { return offersData; }
    game::OffersData& OffersData() { return offersData; }
    const game::RateUsData& RateUsData() const { return rateUsData; }
    const game::TutorialData& TutorialData() const { return tutorialData; }
    const IAudioData& AudioData() const { return audioData; }
    const game::MissionsData& MissionsData() const { return missionsData; }

private:
    game::PlanetsData planetsData;
    game::UnitsData unitsData;
    game::ErasData erasData;
    game::LocalizationData localizationData;
    game::SocialNetworksData socialNetworksData;
    game::MarketData marketData;
    game::MoreGoldData moreGoldData;
    game::VipData vipData;
    game::FlyingChestData flyingChestData;
    game::InterstitionData interstitionData;
    game::CurrencyDatas currencyDatas;
    game::RouletteData rouletteData;
    game::BoostersData boostersData;
    game::OffersData offersData;
    game::RateUsData rateUsData;
    game::TutorialData tutorialData;
    game::AudioData audioData;
    game::MissionsData missionsData;
};

}  // namespace game
