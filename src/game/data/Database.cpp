/*
 * Gathers the separately built data sets into one object that owns them all. The constructor only
 * stores what it is given: it checks nothing and links nothing between the sets.
 */
#include "game/data/Database.h"

namespace game {

// Parameters are taken by value and then moved into the members, so a caller that passes
// temporaries or moved objects avoids a second full copy; moreGoldData alone is copied. In each
// initialiser the outer name is the member and the inner one the parameter. Code added to the body
// would see the emptied parameters under these names, and has to reach the members through this->.
Database::Database(game::PlanetsData planetsData, game::UnitsData unitsData,
                   game::ErasData erasData, game::LocalizationData localizationData,
                   game::SocialNetworksData socialNetworksData, game::MarketData marketData,
                   game::MoreGoldData moreGoldData, game::VipData vipData,
                   game::FlyingChestData flyingChestData, game::InterstitionData interstitionData,
                   game::CurrencyDatas currencyDatas, game::RouletteData rouletteData,
                   game::BoostersData boostersData, game::OffersData offersData,
                   game::RateUsData rateUsData, game::TutorialData tutorialData,
                   game::AudioData audioData, game::MissionsData missionsData)
    : planetsData(std::move(planetsData)),
      unitsData(std::move(unitsData)),
      erasData(std::move(erasData)),
      localizationData(std::move(localizationData)),
      socialNetworksData(std::move(socialNetworksData)),
      marketData(std::move(marketData)),
      moreGoldData(moreGoldData),
      vipData(std::move(vipData)),
      flyingChestData(std::move(flyingChestData)),
      interstitionData(std::move(interstitionData)),
      currencyDatas(std::move(currencyDatas)),
      rouletteData(std::move(rouletteData)),
      boostersData(std::move(boostersData)),
      offersData(std::move(offersData)),
      rateUsData(std::move(rateUsData)),
      tutorialData(std::move(tutorialData)),
      audioData(std::move(audioData)),
      missionsData(std::move(missionsData)) {}

}  // namespace game
