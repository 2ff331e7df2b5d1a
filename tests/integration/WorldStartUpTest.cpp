#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/app/MainController.h"
#include "game/data/Database.h"
#include "game/data/EraData.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyIncomeCalculator.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/UnitState.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

using game::EraController;
using game::PlanetController;

// What the player would see of the selected planet: each era with its creatures (kind,
// position, in box, count) and eggs, and the balances.
struct WorldSnapshot {
    std::vector<std::string> eras;
    std::vector<std::tuple<std::string, float, float, bool, int>> creatures;
    std::vector<std::pair<float, float>> eggs;
    std::string soft;
    std::string hard;

    friend bool operator==(const WorldSnapshot&, const WorldSnapshot&) = default;
};

WorldSnapshot Snapshot(game::MainController& main) {
    WorldSnapshot snapshot;
    const PlanetController& planet = main.Universe()->CurrentPlanet();
    for (const EraController* era : planet.EraControllers().Value()) {
        snapshot.eras.push_back(era->Data().Id());
        for (const game::UnitController* unit : era->Units()) {
            const game::UnitState& state = unit->State();
            snapshot.creatures.emplace_back(unit->Data().Id(), state.Position().x,
                                            state.Position().y, state.InBox(),
                                            state.Count().Value());
        }
        for (const game::EggController* egg : era->Eggs())
            snapshot.eggs.emplace_back(egg->State().Position().x, egg->State().Position().y);
    }
    snapshot.soft = main.GetCurrencyController()->SoftCurrency().Value().ToString();
    snapshot.hard = main.GetCurrencyController()->HardCurrency().Value().ToString();
    return snapshot;
}

// The real game on a fresh store, played through the world's controllers (no level scene yet).
class WorldStartUpTest : public testing_support::BootedGameTest {
protected:
    WorldStartUpTest()
        : BootedGameTest(true, HATCHVERSE_TEST_WORK_DIR, std::nullopt, /*tutorialFinished=*/true) {}
    // With the level scene shown, a merge ends when both creatures have met on the field.
    void StepMergeAnimation() { app.StepFrames(60); }
};

TEST_F(WorldStartUpTest, APlayedFieldIsFoundAgainAfterARestartAndEarnsEverySecond) {
    game::MainController* main = &Main();
    ASSERT_GT(StepUntil([&] { return !main->IsLoading(); }), 0);
    PlanetController& planet = main->Universe()->CurrentPlanet();
    EraController& first = *planet.EraControllers().Value().front();

    // The egg timer lays eggs as the in-game clock passes their intervals.
    const std::size_t eggsAtStart = first.Eggs().size();
    const float interval = planet.EggTimerView().Value()->SpawnInterval();
    ASSERT_GT(interval, 0.f);
    main->TimeProvider()->SetTime(main->TimeProvider()->Time() +
                                  game::TimeSpan::FromSecondsF(interval * 3.5));
    app.StepFrames(1);
    ASSERT_EQ(first.Eggs().size(), eggsAtStart + 3);

    // Crack them all: creatures of the era's first kind.
    while (!first.Eggs().empty()) first.CrackEgg(*first.Eggs().front());
    ASSERT_GE(first.Units().size(), 2u);
    const std::string firstKind = first.Data().UnitDataIds()[0];
    for (const game::UnitController* unit : first.Units()) EXPECT_EQ(unit->Data().Id(), firstKind);

    // Two equal creatures merge into the next kind.
    first.OfferCombine(*first.Units()[0], *first.Units()[1]);
    StepMergeAnimation();
    EXPECT_EQ(first.Units().back()->Data().Id(), first.Data().UnitDataIds()[1]);

    // Two of the era's last creature open the second era.
    const std::string lastKind = first.Data().UnitDataIds().back();
    for (int i = 0; i < 2; ++i) first.OpenBox(planet.AddUnit(lastKind));
    const std::size_t count = first.Units().size();
    first.OfferCombine(*first.Units()[count - 2], *first.Units()[count - 1]);
    StepMergeAnimation();
    ASSERT_EQ(planet.EraControllers().Value().size(), 2u);
    const EraController& second = *planet.EraControllers().Value()[1];
    EXPECT_EQ(second.Data().Id(), first.Data().NextEraIds().front());
    ASSERT_EQ(second.Units().size(), 1u);

    // The balance grows every second by the planet's real income.
    game::CurrencyController& currency = *main->GetCurrencyController();
    const game::BigInteger income = currency.SoftCurrencyIncome().Value();
    EXPECT_EQ(income, game::CurrencyIncomeCalculator::GetMoneyIncome(planet.State(), planet));
    ASSERT_GT(income, game::BigInteger(0));
    const game::BigInteger before = currency.SoftCurrency().Value();
    app.StepFrames(60);
    const game::BigInteger oneSecond = currency.SoftCurrency().Value();
    EXPECT_EQ(oneSecond - before, income);
    app.StepFrames(60);
    EXPECT_EQ(currency.SoftCurrency().Value() - oneSecond, income);

    // Quit and start again on the same store. Wandering moves the creatures on screen between
    // saves, so the field stands still for the comparison and is saved as it stands.
    for (EraController* era : planet.EraControllers().Value()) era->EnableUnitAI(false);
    app.StepFrames(240);
    main->GameStatesProvider()->Save();
    const WorldSnapshot played = Snapshot(*main);
    app.ReloadScene();
    app.StepFrames(1);
    main = &Main();
    ASSERT_GT(StepUntil([&] { return main->Universe() != nullptr; }), 0);
    EXPECT_EQ(Snapshot(*main), played);
}

}  // namespace
