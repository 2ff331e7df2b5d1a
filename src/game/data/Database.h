/*
 * Keeps the finished game data in one object and hands it out by reference. A DatabaseDef is
 * filled with the separate sections, moved whole into Database, and then read through getters that
 * point into that one private struct, so access copies nothing. The market, VIP, currencies and
 * offers also have a getter for a non-const Database; the other sections can be read but not
 * changed from outside. A returned reference is valid only while the Database lives.
 */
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

// The sections of the database, named where it is built: Database(DatabaseDef{.planetsData = ...}).
struct DatabaseDef {
    // DatabaseBuilder fills this struct with designated initialisers, which C++ accepts only in
    // declaration order, so moving a field here means moving it there as well.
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

// The game's balance and content, built once at start-up by DatabaseFactory and handed to every
// controller that needs it. Nothing changes while the game runs except the store price texts
// (market packs, "disable_ads", VIP, offers) and the spin cap, hence the few non-const getters.
class Database final {
public:
    explicit Database(DatabaseDef definition) : fields(std::move(definition)) {}

    // With copying deleted, no move operations are generated either, so the sections keep their
    // address for the object's whole life.
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The types are written with game:: because inside the class the bare name means the getter,
    // not the type.
    const game::PlanetsData& PlanetsData() const { return fields.planetsData; }
    const game::UnitsData& UnitsData() const { return fields.unitsData; }
    const game::ErasData& ErasData() const { return fields.erasData; }
    const game::LocalizationData& LocalizationData() const { return fields.localizationData; }
    const game::SocialNetworksData& SocialNetworksData() const { return fields.socialNetworksData; }
    const game::MarketData& MarketData() const { return fields.marketData; }
    // Chosen when the caller holds a non-const Database; a const one gets the read-only overload
    // above.
    game::MarketData& MarketData() { return fields.marketData; }
    const game::MoreGoldData& MoreGoldData() const { return fields.moreGoldData; }
    const game::VipData& VipData() const { return fields.vipData; }
    game::VipData& VipData() { return fields.vipData; }
    const game::FlyingChestData& FlyingChestData() const { return fields.flyingChestData; }
    const game::InterstitionData& InterstitionData() const { return fields.interstitionData; }
    const game::CurrencyDatas& CurrencyDatas() const { return fields.currencyDatas; }
    game::CurrencyDatas& CurrencyDatas() { return fields.currencyDatas; }
    const game::RouletteData& RouletteData() const { return fields.rouletteData; }
    const game::BoostersData& BoostersData() const { return fields.boostersData; }
    const game::OffersData& OffersData() const { return fields.offersData; }
    game::OffersData& OffersData() { return fields.offersData; }
    const game::RateUsData& RateUsData() const { return fields.rateUsData; }
    const game::TutorialData& TutorialData() const { return fields.tutorialData; }
    // Hands the clips out through the IAudioData interface, so callers do not depend on the
    // concrete AudioData.
    const IAudioData& AudioData() const { return fields.audioData; }
    const game::MissionsData& MissionsData() const { return fields.missionsData; }

private:
    DatabaseDef fields;
};

}  // namespace game
