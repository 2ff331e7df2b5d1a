// The saved text of every root of a long-played game, compared byte for byte with the text the
// game wrote when the golden files were made. A change in how roots are written or read that
// alters a single byte of a player's save fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game/foundation/Random.h"
#include "game/states/GameStates.h"
#include "game/states/MissionsStates.h"
#include "game/states/PrefsTutorialProgress.h"
#include "game/states/PrivacyPolicyStates.h"
#include "game/states/SettingsStates.h"
#include "game/states/StatesJsonTesting.h"
#include "game/states/UserFlowStates.h"
#include "game/states/VipStates.h"

namespace game {
namespace {

using testing::ReadRoot;
using testing::ToJson;

// Every date in the played roots is this moment plus or minus a fixed span, so the written text
// does not depend on the day the test runs.
const DateTime PlayTime(2026, 12, 23, 11, 0, 0);

// Four planets of four eras with creatures, eggs, bought counts, upgrades, all boosters,
// every currency and started offers: what a player has after weeks of play.
std::unique_ptr<GameStates> PlayedGameStates() {
    auto states = std::make_unique<GameStates>();
    states->SetClockUtcOffset(TimeSpan::FromHours(3));
    // The seed is fixed and one stream feeds the positions of creatures and eggs and then the
    // offers' ids. An extra draw, or one moved to another place, shifts every value drawn after
    // it, and the golden text no longer matches.
    Random random(7);
    for (int planetIndex = 0; planetIndex < 4; ++planetIndex) {
        const std::string planetId = "Planet" + std::to_string(planetIndex);
        PlanetState& planet = states->AddPlanetState(planetId, planetId + "Era0", PlayTime);
        // Planet3 alone stays unopened, so both values of the flag reach the saved text.
        planet.SetWasOpened(planetIndex < 3);
        planet.SetCombineCreaturesRewardUpgradeCount(planetIndex * 3);
        // Only planets 0 and 2 get this time. Planets 1 and 3 leave it as it was created, so the
        // golden text also pins how a time that was not set here is written.
        if (planetIndex % 2 == 0)
            planet.SetLastBonusEvolutionTime(PlayTime + TimeSpan::FromHours(planetIndex));
        for (int eraIndex = 0; eraIndex < 4; ++eraIndex) {
            // The planet is created together with its first era, so index 0 takes that one and
            // only indexes 1 to 3 add a new era.
            EraState& era = eraIndex == 0
                                ? *planet.EraStates()[0]
                                : planet.AddEraState(planetId + "Era" + std::to_string(eraIndex));
            // The eras are 0, 1234, 2468 and 3702 ms past PlayTime, which makes a loss of the
            // fraction of a second visible.
            era.SetLastSpawnEggDateTime(PlayTime + TimeSpan::FromMilliseconds(eraIndex * 1234));
            for (int unit = 0; unit < 9; ++unit) {
                // Nine adds share six ids: units 6, 7 and 8 use Creature0, Creature1 and Creature2
                // again.
                UnitState& state = era.AddUnitState("Creature" + std::to_string(unit % 6));
                state.SetPosition({random.NextFloat(), random.NextFloat()});
                // Units 0, 4 and 8 are in a box.
                state.SetInBox(unit % 4 == 0);
                state.Count().SetValue(1 + unit % 3);
            }
            // The number of eggs equals the era's index, so era 0 has none and an era without eggs
            // is covered too.
            for (int egg = 0; egg < eraIndex; ++egg)
                era.AddEggState().SetPosition({random.NextFloat(), random.NextFloat()});
        }
        for (int creature = 0; creature < 7; ++creature) {
            const std::string creatureId = "Creature" + std::to_string(creature);
            // The bound is inclusive: creatures 0 to 6 are bought 1, 2, 3, 1, 2, 3 and 1 times for
            // soft currency.
            for (int bought = 0; bought <= creature % 3; ++bought)
                planet.IncrementSoftCurrencyUnitBuyedCount(creatureId);
            if (creature % 3 == 0) planet.IncrementHardCurrencyUnitBuyedCount(creatureId);
            planet.AddUnitSpawned(creatureId);
        }
        int level = 0;
        for (const char* upgrade : {"EggTimer", "CombineReward", "EggCreatureLevel", "PiggyBank"}) {
            UpgradeState& state = planet.GetUpgradeState(planetId + upgrade);
            // An upgrade's level is its place in the list plus the planet's index. EggTimer on
            // Planet0 is fetched but stays at its initial level, while PiggyBank on Planet3 is
            // raised 3 + 3 = 6 times.
            for (int i = 0; i < level + planetIndex; ++i) state.IncrementUpgradeLevel();
            ++level;
        }
    }
    states->SetSelectedPlanetDataId("Planet2");
    states->SetLastIngameTime(PlayTime + TimeSpan::FromSeconds(17));
    states->SetLastOpenChestTime(PlayTime - TimeSpan::FromMinutes(42));
    for (int type = 0; type < 4; ++type) {
        // The boosters are visited from enum value 3 down to 0: value 3 ends exactly at PlayTime
        // and value 0 fifteen minutes later.
        states->GetBoosterState(static_cast<BoosterTypes>(3 - type))
            .EndTime()
            .SetValue(PlayTime + TimeSpan::FromMinutes(type * 5));
    }
    int power = 3;
    for (const char* currency : {"Soft", "Hard", "Spin"}) {
        CurrencyState& state = states->GetCurrencyStates().GetCurrencyState(currency);
        // The powers are 3, 24 and 45. Soft is 1000 + 987654321 = 987655321, while Hard and Spin
        // are too large for 64 bits, so a narrowing anywhere in reading or writing changes the
        // text.
        state.SetValue(BigInteger::Pow10(power) + BigInteger(987654321));
        state.SetLastRecoverTime(PlayTime - TimeSpan::FromSeconds(power));
        // False for Soft (3), true for Hard (24) and Spin (45).
        state.SetWasEmpty(power > 20);
        power += 21;
    }
    for (int offer = 0; offer < 3; ++offer) {
        states->OfferStates().push_back(
            std::make_unique<OfferState>(Guid::NewGuid(random), Guid::NewGuid(random),
                                         PlayTime - TimeSpan::FromDays(offer), "Planet1"));
        // Only the middle offer is bought. The flag is set through back(), so this has to follow
        // the push.
        states->OfferStates().back()->SetBuyed(offer == 1);
    }
    states->SetRated(true);
    return states;
}

std::unique_ptr<SettingsStates> PlayedSettings() {
    auto settings = std::make_unique<SettingsStates>();
    // Switches that are not set here are written with their default values.
    settings->SetSoundsEnabled(false);
    settings->SetVibrationEnabled(false);
    settings->SetSelectedLanguage("German");
    return settings;
}

std::unique_ptr<UserFlowStates> PlayedUserFlow() {
    auto flow = std::make_unique<UserFlowStates>();
    for (const char* event : {"first_open", "first_merge", "tutorial_done", "era_2"})
        flow->AddSendedEvent(event);
    flow->SetFirstEnterTime(PlayTime - TimeSpan::FromDays(30));
    return flow;
}

std::unique_ptr<MissionsStates> PlayedMissions() {
    auto missions = std::make_unique<MissionsStates>();
    missions->SetCurrentMission(
        std::make_unique<Mission>(PlayTime + TimeSpan::FromHours(2), "MergeTenCreatures", nullptr));
    return missions;
}

std::unique_ptr<VipStates> PlayedVip() {
    auto vip = std::make_unique<VipStates>();
    vip->SetLastDailyRewardClaimDate(PlayTime - TimeSpan::FromHours(20));
    return vip;
}

std::unique_ptr<PrivacyPolicyStates> PlayedPrivacyPolicy() {
    auto policy = std::make_unique<PrivacyPolicyStates>();
    policy->SetAccepted(true);
    return policy;
}

std::unique_ptr<PrefsTutorialProgress> PlayedTutorial() {
    // The tutorial has a generator of its own, so its branch ids do not change when
    // PlayedGameStates draws more or fewer numbers.
    Random random(11);
    TutorialProgress progress;
    progress.branches.push_back({Guid::NewGuid(random), 4, TutorialBranchStatus::Finished});
    progress.branches.push_back({Guid::NewGuid(random), 2, TutorialBranchStatus::Started});
    progress.branches.push_back({Guid::NewGuid(random), 0, TutorialBranchStatus::NotStarted});
    return std::make_unique<PrefsTutorialProgress>(progress);
}

std::string GoldenPath(const std::string& name) {
    return std::string(HATCHVERSE_TESTS_DIR) + "/game/states/golden/" + name + ".json";
}

// A file that cannot be opened yields an empty string, which the test reports as a missing golden
// file. Newlines at the end are dropped because the update mode writes one after the JSON and the
// writer itself does not.
std::string ReadGolden(const std::string& name) {
    std::ifstream file(GoldenPath(name));
    std::ostringstream text;
    text << file.rdbuf();
    std::string golden = text.str();
    while (!golden.empty() && golden.back() == '\n') golden.pop_back();
    return golden;
}

// One saved root: its name, its played text, and the text of that root read back from the
// golden file and written again.
struct GoldenRoot {
    // Serves both as the file name without its extension and as the label of a failure.
    std::string name;
    // Builds the root anew on each call, so the function behind it must give the same state every
    // time.
    std::function<std::string()> writePlayed;
    std::function<std::string(const std::string&)> rewrite;
};

// T has to be named by the caller, since it cannot be deduced from a plain function passed as a
// std::function.
template <typename T>
GoldenRoot Root(std::string name, std::function<std::unique_ptr<T>()> played) {
    // Dereferencing the temporary pointer gives the lvalue that ToJson asks for, and the root
    // lives until the whole expression is done.
    return GoldenRoot{std::move(name), [played] { return ToJson(*played()); },
                      [](const std::string& text) { return ToJson(*ReadRoot<T>(text)); }};
}

TEST(SavedRootsGoldenTest, EveryRootOfAPlayedGameIsWrittenAndReadBackByteForByte) {
    const GoldenRoot roots[] = {
        Root<GameStates>("GameStates", PlayedGameStates),
        Root<SettingsStates>("SettingsStates", PlayedSettings),
        Root<UserFlowStates>("UserFlowStates", PlayedUserFlow),
        Root<MissionsStates>("MissionsStates", PlayedMissions),
        Root<VipStates>("VipStates", PlayedVip),
        Root<PrivacyPolicyStates>("PrivacyPolicyStates", PlayedPrivacyPolicy),
        Root<PrefsTutorialProgress>("Tutorial", PlayedTutorial),
    };
    for (const GoldenRoot& root : roots) {
        SCOPED_TRACE(root.name);
        // Only when the saved format changes on purpose: HATCHVERSE_UPDATE_GOLDEN=1 rewrites
        // the files from the current writer.
        if (std::getenv("HATCHVERSE_UPDATE_GOLDEN")) {
            // The temporary stream is closed at the end of this statement, so ReadGolden below
            // already sees the complete new file.
            std::ofstream(GoldenPath(root.name)) << root.writePlayed() << '\n';
        }
        const std::string golden = ReadGolden(root.name);
        // An ASSERT leaves the whole test, so roots later in the table are not compared once one
        // file is missing or empty.
        ASSERT_FALSE(golden.empty()) << "no golden file for " << root.name;
        // This checks the writer alone. The next check goes through the reader too, and catches a
        // field that is written but lost or altered when it is loaded.
        EXPECT_EQ(root.writePlayed(), golden);
        EXPECT_EQ(root.rewrite(golden), golden);
    }
}

}  // namespace
}  // namespace game
