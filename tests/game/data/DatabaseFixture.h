/*
 * Supplies the data tests with a JSON document and a way to turn it into a Database. A test takes
 * the document from SmallDatabaseJson, may edit it, and hands it to BuildDatabase, which wraps it
 * in a DatabaseContainer and passes that to DatabaseFactory. Because these are two steps, an edit
 * made between them reaches the factory. Each call parses the text again, so an edit made by one
 * test can't leak into another. Both functions are inline, so several test files can include this
 * header without duplicate definitions at link time.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/Database.h"
#include "game/data/DatabaseContainer.h"
#include "game/data/DatabaseFactory.h"

namespace game {

// A small but complete data file: two planets (the first with two eras), five creatures, every
// shop and reward record, and stand-alone records that several records share. Tests change one
// field of it to see what a single fault does.
inline nlohmann::ordered_json SmallDatabaseJson() {
    // Records refer to each other by string, so an id must be changed in each place that names it.
    // Planet_A starts at Era_A, which lists Unit_1 and Unit_2 and leads to Era_B, and Unit_1 names
    // the Calm record. Gems is named by the flying chest, the interstition rewards and
    // Mission_Walk, so removing it leaves three names without a record. Each of the four upgrade
    // kinds has levels on one planet and an empty list on the other, which keeps both shapes
    // present. ordered_json keeps keys in written order instead of sorting them. Malformed text
    // makes parse throw.
    return nlohmann::ordered_json::parse(R"json({
  "PlanetsData": {
    "PlanetDatas": [
      {
        "Id": "Planet_A", "Name": "PlanetName_A", "PositionFactor": 0.25,
        "StartEraDataId": "Era_A", "Icon": "PlanetIcon_A", "Price": "0",
        "UnitPriceModificator": "1", "UnitIncomeModificator": "2",
        "UpgradesSoftPriceModificator": "3K", "TapModificatorRate": 2,
        "UnitBuyPriceIncreaseModificator": 1.0,
        "EggTimerUpgradeData": {
          "Id": "A_EggTimer", "Name": "UpgradeName_EggTimer",
          "IconTemplate": "GUI/Upgrades/EggTimer",
          "Levels": [
            {"Currency": "Soft", "Value": "100", "TargetEggTime": 8},
            {"Currency": "Hard", "Value": "5", "TargetEggTime": 6}
          ],
          "Description": "UpgradeDescription_EggTimer", "UnitLevelRequired": 3
        },
        "DefaultEggTimerInterval": 10,
        "CombineCreaturesRewardUpgradeData": {
          "Id": "A_Combine", "Name": "UpgradeName_Combine", "IconTemplate": "GUI/Upgrades/Combine",
          "Levels": [], "Description": "UpgradeDescription_Combine", "UnitLevelRequired": 4
        },
        "EggCreatureLevelUpgradeData": {
          "Id": "A_EggLevel", "Name": "UpgradeName_EggLevel",
          "IconTemplate": "GUI/Upgrades/EggLevel",
          "Levels": [{"Currency": "Soft", "Value": "7", "TargetCreatureLevel": 1}],
          "Description": "UpgradeDescription_EggLevel", "UnitLevelRequired": 5
        },
        "PiggyBankUpgradeData": {
          "Id": "A_Piggy", "Name": "UpgradeName_Piggy", "IconTemplate": "GUI/Upgrades/Piggy",
          "Levels": [{"Currency": "Soft", "Value": "50", "Time": 3600}],
          "Description": "UpgradeDescription_Piggy", "UnitLevelRequired": 6,
          "MinOfflineTime": 90.0004
        },
        "CreaturesButtonUnitLevelRequired": 3, "UpgradesButtonUnitLevelRequired": 4,
        "MarketButtonUnitLevelRequired": 5, "MapButtonUnitLevelRequired": 6
      },
      {
        "Id": "Planet_B", "Name": "PlanetName_B", "PositionFactor": 0.75,
        "StartEraDataId": "Era_C", "Icon": "PlanetIcon_B", "Price": "1.5K",
        "UnitPriceModificator": "12M", "UnitIncomeModificator": "2.25B",
        "UpgradesSoftPriceModificator": "1", "TapModificatorRate": 3,
        "UnitBuyPriceIncreaseModificator": 1.5,
        "EggTimerUpgradeData": {
          "Id": "B_EggTimer", "Name": "UpgradeName_EggTimer",
          "IconTemplate": "GUI/Upgrades/EggTimer", "Levels": [],
          "Description": "UpgradeDescription_EggTimer", "UnitLevelRequired": 1
        },
        "DefaultEggTimerInterval": 12,
        "CombineCreaturesRewardUpgradeData": {
          "Id": "B_Combine", "Name": "UpgradeName_Combine", "IconTemplate": "GUI/Upgrades/Combine",
          "Levels": [{"Currency": "Soft", "Value": "100", "TargetCombinesCount": 20}],
          "Description": "UpgradeDescription_Combine", "UnitLevelRequired": 1
        },
        "EggCreatureLevelUpgradeData": {
          "Id": "B_EggLevel", "Name": "UpgradeName_EggLevel",
          "IconTemplate": "GUI/Upgrades/EggLevel", "Levels": [],
          "Description": "UpgradeDescription_EggLevel", "UnitLevelRequired": 1
        },
        "PiggyBankUpgradeData": {
          "Id": "B_Piggy", "Name": "UpgradeName_Piggy", "IconTemplate": "GUI/Upgrades/Piggy",
          "Levels": [], "Description": "UpgradeDescription_Piggy", "UnitLevelRequired": 1,
          "MinOfflineTime": 300
        },
        "CreaturesButtonUnitLevelRequired": 1, "UpgradesButtonUnitLevelRequired": 1,
        "MarketButtonUnitLevelRequired": 1, "MapButtonUnitLevelRequired": 1
      }
    ]
  },
  "UnitsData": {
    "UnitDatas": [
      {"Id": "Unit_1", "Name": "UnitName_1", "Sprite": "Creature_1", "UnitAiData": "Calm"},
      {"Id": "Unit_2", "Name": "UnitName_2", "Sprite": "Creature_2", "UnitAiData": "Calm"},
      {"Id": "Unit_3", "Name": "UnitName_3", "Sprite": "Creature_3", "UnitAiData": "Busy"},
      {"Id": "Unit_4", "Name": "UnitName_4", "Sprite": "Creature_4", "UnitAiData": "Calm"},
      {"Id": "Unit_5", "Name": "UnitName_5", "Sprite": "Creature_5", "UnitAiData": "Busy"}
    ],
    "UnitTapCriticalData": {
      "Settings": [{"Chance": 0.1, "Rate": 5}, {"Chance": 0.3, "Rate": 2}]
    },
    "BonusEvolutionData": {
      "Chance": 0.25, "MinLevelOffset": -6, "MaxLevelOffset": -2, "Interval": 240
    },
    "AvailableForBuyingIndexOffset": 3
  },
  "ErasData": {
    "EraDatas": [
      {
        "Id": "Era_A", "Name": "EraName_A", "NewEraBigIcon": "EraIcon_A",
        "UnitDataIds": ["Unit_1", "Unit_2"], "Background": "EraBackground_A",
        "NewEraIcon": "EraIcon_A", "EraIconDefault": "EraIcon_A", "EraIconSelected": "Creature_2",
        "NextEraIds": ["Era_B"]
      },
      {
        "Id": "Era_B", "Name": "EraName_B", "NewEraBigIcon": "EraIcon_B",
        "UnitDataIds": ["Unit_3"], "Background": "EraBackground_B", "NewEraIcon": "EraIcon_B",
        "EraIconDefault": "EraIcon_B", "EraIconSelected": "Creature_3", "NextEraIds": []
      },
      {
        "Id": "Era_C", "Name": "EraName_C", "NewEraBigIcon": "EraIcon_C",
        "UnitDataIds": ["Unit_4", "Unit_5"], "Background": "EraBackground_C",
        "NewEraIcon": "EraIcon_C", "EraIconDefault": "EraIcon_C", "EraIconSelected": "Creature_5",
        "NextEraIds": []
      }
    ]
  },
  "LocalizationData": {
    "Languages": ["en", "ru"], "DefaultLanguage": "en",
    "SystemLanguagePairs": [
      {"SystemLanguage": "en", "Language": "en"},
      {"SystemLanguage": "ru", "Language": "ru"}
    ]
  },
  "SocialNetworksData": {
    "SocialNetworkDatas": [
      {
        "Url": "https://social.example/hatchverse", "Icon": "Social",
        "CompatibilityLanguages": ["en"]
      }
    ]
  },
  "MarketData": {
    "BoosterMarketEntryDatas": [
      {
        "Type": 1, "Name": "BoosterName_x4", "Icon": "Booster_x4", "Duration": 3600,
        "Description": "BoosterDescription_x4", "Price": "40"
      }
    ],
    "HardCurrencyMarketEntryDatas": [
      {
        "Name": "PackName_Small", "Icon": "Pack_Small", "Reward": "80",
        "ProductId": "hard_pack_small"
      }
    ],
    "HardCurrencyAdsMarketEntryData": {
      "Name": "PackName_Ads", "Icon": "Pack_Ads", "Reward": "5", "ProductId": ""
    },
    "SoftCurrencyMarketEntryDatas": [
      {"Name": "SoftName_Hour", "Icon": "Soft_Hour", "Modificator": 3600, "Price": "10"}
    ]
  },
  "MoreGoldData": {"X2DurationSeconds": 600, "X4DurationSeconds": 300, "UnitLevelRequired": 4},
  "VipData": {
    "TrialDays": 3, "SoftCurrencyRate": 2, "HardCurrencyBoostRate": 1.5,
    "HardCurrencyEveryDayBonus": "30"
  },
  "FlyingChestDataContainer": {
    "IntervalSeconds": 300, "OpenedCreatureLevelRequired": 3,
    "PossibleRewardChanceContainers": [
      {"Chance": 3, "Reward": "Coins"},
      {"Chance": 1, "Reward": "Gems"}
    ]
  },
  "InterstitionDataContainer": {
    "Interval": 180,
    "PossibleRewards": [{"Chance": 1, "Reward": "Gems"}, {"Chance": 1, "Reward": "Boost"}],
    "UnitLevelRequired": 5
  },
  "CurrenciesData": {
    "CurrencyDatas": [
      {
        "Key": "Soft", "Icon": "Coin", "MaxCount": 0, "IsAutoRecoverable": false,
        "RecoverInterval": 60
      },
      {
        "Key": "Hard", "Icon": "Gem", "MaxCount": 0, "IsAutoRecoverable": false,
        "RecoverInterval": 0
      },
      {
        "Key": "Spin", "Icon": "Ticket", "MaxCount": 5, "IsAutoRecoverable": true,
        "RecoverInterval": 1200
      }
    ]
  },
  "RouletteData": {
    "DefaultPrice": {"Currency": "Spin", "Value": "1"},
    "AlternativePrice": {"Currency": "Hard", "Value": "3"},
    "RouletteSlotDatas": [
      {
        "Name": "Coins", "Icon": "Slot_Coins", "Chances": [2, 0.3, 0.25],
        "RouletteSlotRewards": [
          {"SlotsCount": 2, "PossibleReward": "Coins"},
          {"SlotsCount": 3, "PossibleReward": "Coins"}
        ]
      },
      {
        "Name": "Creature_low", "Icon": "Slot_Low", "Chances": [1, 0.25, 0.2],
        "RouletteSlotRewards": [{"SlotsCount": 2, "PossibleReward": "Creature"}]
      },
      {
        "Name": "Creature_high", "Icon": "Slot_High", "Chances": [0.5, 0.2, 0.15],
        "RouletteSlotRewards": [{"SlotsCount": 3, "PossibleReward": "Creature"}]
      }
    ],
    "UnitLevelRequired": 4
  },
  "BoostersData": {
    "SoftCurrencyIncomeX2Data": {"Icon": "Booster_x2"},
    "SoftCurrencyIncomeX4Data": {"Icon": "Booster_x4"},
    "BirthrateX2Data": {"Icon": "Booster_Birth"}, "CreaturesSaleData": {"Icon": "Booster_Sale"}
  },
  "OffersData": {
    "Offers": [
      {
        "Kind": "StarterKitOfferDataContainer", "Id": "7df04af6-9fa6-4368-8793-4bd61a934aae",
        "Duration": 21600, "ProductId": "starterkit", "IconTemplate": "GUI/Offers/StarterKit",
        "HardCurrencyReward": "150", "UnitLevelRequired": 5
      },
      {
        "Kind": "SpinMasterOfferDataContainer", "Id": "31db5701-c700-493e-a686-329f1408a618",
        "Duration": 10800, "ProductId": "spinmaster", "IconTemplate": "GUI/Offers/SpinMaster",
        "AddMaxSpinsCount": 5
      },
      {
        "Kind": "MultiplyBonusOfferDataContainer", "Id": "4ff2ebbc-aa83-47b9-bf47-437f1c532f6c",
        "Duration": 7200, "ProductId": "multiplybonus", "IconTemplate": "GUI/Offers/MultiplyBonus",
        "UnitNumber": 2, "Count": 4
      }
    ]
  },
  "RateUsData": {
    "MinStarsForOpenUrl": 4, "AppUrl": "https://store.example/hatchverse",
    "PlanetNumberUnitNumberShowWindow": [{"a": 1, "b": 2}]
  },
  "TutorialData": {
    "Enabled": true,
    "TutorialBranchDatas": [
      {"Id": "90436e92-80ce-4914-81a3-d757144e6d9a", "StepCount": 1, "RequiredBranchIds": []},
      {
        "Id": "d2185515-b345-45b5-a2e2-3134847dfda9", "StepCount": 2,
        "RequiredBranchIds": ["90436e92-80ce-4914-81a3-d757144e6d9a"]
      }
    ]
  },
  "AudioData": {
    "Music": "Sounds/Music", "EggCrack": "Sounds/EggCrack", "CreaturesMerge": "Sounds/Merge",
    "WindowShow": "Sounds/Window", "Buying": "Sounds/Buying", "ChestSlotsLoop": "Sounds/ChestLoop",
    "RouletteSlotsLoop": "Sounds/RouletteLoop", "RouletteSlotStop": "Sounds/SlotStop",
    "RouletteCoinsReward": "Sounds/Coins", "ButtonClick": "Sounds/Click",
    "Reward": "Sounds/Reward", "NewEra": "Sounds/NewEra"
  },
  "MissionsData": {
    "AdsReduceDuration": 1800, "TutorialMissionId": "Mission_Walk",
    "OpenedCreatureLevelRequired": 4, "MissionDatas": ["Mission_Walk", "Mission_Empty"]
  },
  "UnitAiDataContainers": {
    "Calm": {"MoveDelay": {"Min": 3, "Max": 6}, "ActionDelay": {"Min": 6, "Max": 12}},
    "Busy": {"MoveDelay": {"Min": 0.5, "Max": 1.5}, "ActionDelay": {"Min": 2, "Max": 4}}
  },
  "PossibleRewardContainers": {
    "Coins": {"Kind": "IncomeDependsRewardDataContainer", "Modificator": 60},
    "Gems": {"Kind": "CurrencyPossibleRewardDataContainer", "Currency": "Hard", "Value": "5"},
    "Creature": {"Kind": "CreaturePossibleRewardDataContainer", "MaxLevelOffset": -2},
    "Random": {
      "Kind": "RandomCreaturePossibleRewardDataContainer", "MinCreatureLevelOffset": -3,
      "MaxCreatureLevelOffset": -1
    },
    "Boost": {"Kind": "BoosterPossibleRewardDataContainer", "Type": 2, "Duration": 600}
  },
  "MissionDataContainers": {
    "Mission_Walk": {
      "Name": "MissionName_Walk", "PossibleRewards": ["Gems", "Creature", "Random"],
      "Duration": 600
    },
    "Mission_Empty": {"Name": "MissionName_Empty", "PossibleRewards": [], "Duration": 60}
  }
})json");
}

// The document comes in by const reference, so the caller's copy stays as it was and can be edited
// again and built a second time. Each call returns a separate Database, which the caller owns and
// which dies with the returned pointer. Nothing is caught here: an exception raised during the
// build reaches the test, which can wrap this one call in EXPECT_THROW. To try a single fault,
// take SmallDatabaseJson(), change for example the StartEraDataId of Planet_B from Era_C to an id
// that no era has, and pass the result here.
inline std::unique_ptr<Database> BuildDatabase(const nlohmann::ordered_json& document) {
    // The container is a temporary that lives until the end of this return statement: it exists
    // while Construct runs and is gone once the caller has the result. Whatever the Database needs
    // later must therefore be owned or shared by it, not be a reference into the container. The
    // name is the same for each document, so it can't tell two edited documents apart.
    return DatabaseFactory::Construct(DatabaseContainer("Database.json", document));
}

}  // namespace game
