/*
 * Checks how tutorial branches start, step, finish and get saved, from a single branch up to the
 * moments of play that drive it. A TutorialManager is built over authored branch data and an
 * in-memory store, and Initialize must run before its branches are asked for anything, since it
 * matches the saved entries to the authored ones by id. The later tests put TutorialMoments on top
 * of an initialized manager and read the store back to see what was written. The store fills in
 * for a real save, so a test can plant progress before Initialize and inspect it afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ScopedLogCapture.h"
#include "game/data/DuplicateKeyError.h"
#include "game/data/TutorialData.h"
#include "game/foundation/FormatError.h"
#include "game/states/IProgressReadWriter.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMoments.h"

namespace {

using game::Guid;
using game::TutorialBranchProgress;
using game::TutorialBranchStatus;
using game::TutorialProgress;
namespace ids = game::Constants::Tutorial;

// Keeps the progress in memory and counts the writes.
class MemoryProgress final : public game::IProgressReadWriter {
public:
    void SaveProgress(const TutorialProgress& progress) override {
        stored = progress;
        ++saves;
    }
    // The callback runs before this returns, so the manager's state can be checked right after
    // Initialize.
    void LoadProgress(const LoadedCallback& loaded) override { loaded(stored); }
    void ClearProgress() override { stored.reset(); }

    // Empty means that no progress was ever saved, and the loading side is handed that emptiness
    // as it is.
    std::optional<TutorialProgress> stored;
    // Goes up only in SaveProgress; planting a value in stored or clearing it does not count as a
    // write.
    int saves = 0;
};

// The five shipped branches: merge first, every other one waiting for it.
game::TutorialData ShippedBranches(bool enabled = true) {
    std::vector<game::TutorialBranchData> branches;
    // With an empty list of required branches, merge can start on fresh progress.
    branches.emplace_back(ids::MergeTutorialId, 1, std::vector<std::string>{});
    for (const char* id : {ids::BuyUnitTutorialId, ids::RouletteTutorialId,
                           ids::BuyPlanetTutorialId, ids::StartMissionTutorialId}) {
        // One side is turned into a std::string so that the characters are compared; two plain
        // char pointers would compare addresses. Roulette gets two steps, opening and spinning,
        // and the other branches one.
        const int steps = id == std::string(ids::RouletteTutorialId) ? 2 : 1;
        branches.emplace_back(id, steps, std::vector<std::string>{ids::MergeTutorialId});
    }
    return game::TutorialData(enabled, std::move(branches));
}

TutorialBranchProgress Entry(const char* id, int step, TutorialBranchStatus status) {
    return {Guid::Parse(id), step, status};
}

// Gives the first entry with the id, or null when there is none. The pointer leads into the
// progress passed in, so it must not be used after that progress is gone or has been overwritten
// by another save.
const TutorialBranchProgress* Find(const TutorialProgress& progress, const char* id) {
    for (const TutorialBranchProgress& entry : progress.branches)
        if (entry.id == Guid::Parse(id)) return &entry;
    return nullptr;
}

// The branch is authored alone and requires nothing, so it can start without any merge progress.
// Its two steps are walked as 0, then 1, then finished.
TEST(TutorialBranchTest, ATwoStepBranchWalksToFinishedAndReportsEachStatusOnce) {
    game::TutorialData data(
        true, {game::TutorialBranchData(ids::RouletteTutorialId, 2, std::vector<std::string>{})});
    MemoryProgress store;
    game::TutorialManager manager(data, store);
    manager.Initialize();
    game::RouletteTutorial& roulette = manager.GetRouletteTutorial();
    std::vector<TutorialBranchStatus> heard;
    engine::Subscription listening =
        roulette.StatusChanged.Subscribe([&](TutorialBranchStatus s) { heard.push_back(s); });

    ASSERT_TRUE(roulette.BranchCanStarted());
    roulette.Start();
    EXPECT_TRUE(roulette.NowIsOpenRouletteStep());
    roulette.StepComplete();
    EXPECT_TRUE(roulette.NowIsStartSpinningStep()) << "step 1, still started";
    EXPECT_FALSE(roulette.NowIsOpenRouletteStep());
    // Step 1 is the last of the two, so completing it finishes the branch instead of moving to a
    // step 2.
    roulette.StepComplete();
    EXPECT_FALSE(roulette.NowIsStartSpinningStep());
    EXPECT_FALSE(roulette.BranchCanStarted()) << "a finished branch never starts again";
    // Going from step 0 to step 1 keeps the status at Started and must raise no event, which is
    // why two completed steps and one start give only two entries.
    EXPECT_EQ(heard, (std::vector{TutorialBranchStatus::Started, TutorialBranchStatus::Finished}));
}

TEST(TutorialManagerTest, SwitchedOffNoBranchStartsAndNoStepIsCurrentEvenWhenSavedAsStarted) {
    const game::TutorialData data = ShippedBranches(/*enabled=*/false);
    MemoryProgress store;
    // These are exactly the steps asked about below: merge at step 0 is the egg crack and roulette
    // at step 1 is the spinning. With the data switched on, the saved Started status would make
    // them current.
    store.stored =
        TutorialProgress{{Entry(ids::MergeTutorialId, 0, TutorialBranchStatus::Started),
                          Entry(ids::RouletteTutorialId, 1, TutorialBranchStatus::Started)}};
    game::TutorialManager manager(data, store);
    manager.Initialize();
    EXPECT_FALSE(manager.GetMergeTutorial().NowIsEggCrackStep());
    EXPECT_FALSE(manager.GetRouletteTutorial().NowIsStartSpinningStep());
    EXPECT_FALSE(manager.GetBuyUnitTutorial().BranchCanStarted());
    EXPECT_FALSE(manager.GetStartMissionTutorial().BranchCanStarted());
}

TEST(TutorialManagerTest, ABranchWaitsUntilItsRequiredBranchIsOver) {
    struct Case {
        TutorialBranchStatus merge;
        bool buyUnitCanStart;
    };
    // A required branch counts as over when it is Finished or Aborted. Having merely started it is
    // not enough, so a player who gave up the merge branch can still reach the later ones.
    const Case cases[] = {{TutorialBranchStatus::NotStarted, false},
                          {TutorialBranchStatus::Started, false},
                          {TutorialBranchStatus::Finished, true},
                          {TutorialBranchStatus::Aborted, true}};
    const game::TutorialData data = ShippedBranches();
    for (const Case& c : cases) {
        // The store and the manager are made anew for each case, so no status leaks from one row
        // into the next.
        MemoryProgress store;
        // Only merge is in the save; the buy unit branch is missing from it and therefore begins
        // as not started, leaving the merge status as the one thing that varies.
        store.stored = TutorialProgress{{Entry(ids::MergeTutorialId, 0, c.merge)}};
        game::TutorialManager manager(data, store);
        manager.Initialize();
        EXPECT_EQ(manager.GetBuyUnitTutorial().BranchCanStarted(), c.buyUnitCanStart)
            << "merge status " << static_cast<int>(c.merge);
    }
}

TEST(TutorialManagerTest, SavedProgressIsMatchedByIdWhateverItsOrderOrMissingBranches) {
    const game::TutorialData data = ShippedBranches();
    // A well-formed id that no authored branch uses, so parsing it succeeds and only the lookup
    // among the authored branches fails.
    const char* unknownId = "0b1c2d3e-4f50-4a6b-8c7d-9e0f1a2b3c4d";
    MemoryProgress store;
    // Another version's save: another order, a branch this game no longer has, three of the
    // five branches, and the merge branch listed twice.
    store.stored = TutorialProgress{{
        Entry(ids::RouletteTutorialId, 1, TutorialBranchStatus::Started),
        Entry(unknownId, 3, TutorialBranchStatus::Finished),
        Entry(ids::MergeTutorialId, 1, TutorialBranchStatus::Finished),
        Entry(ids::MergeTutorialId, 0, TutorialBranchStatus::Started),
    }};
    // Set up before the manager is built and initialized, because the unknown id is reported while
    // the progress is being loaded.
    engine::ScopedLogCapture log;
    game::TutorialManager manager(data, store);
    manager.Initialize();

    // Roulette comes first in the save but third in the authored data, so matching by position
    // would hand its step to the wrong branch.
    EXPECT_TRUE(manager.GetRouletteTutorial().NowIsStartSpinningStep());
    // Had the second merge entry won, Started at step 0 would make the egg crack step current
    // again.
    EXPECT_FALSE(manager.GetMergeTutorial().NowIsEggCrackStep()) << "the first entry holds";
    // This needs two things at once: the missing branch was added, and its required merge branch
    // was read as Finished.
    EXPECT_TRUE(manager.GetBuyUnitTutorial().BranchCanStarted()) << "added as not started";
    EXPECT_TRUE(log.Contains(spdlog::level::err,
                             std::string("Can't find tutorial branch with id = ") + unknownId));

    const TutorialProgress& progress = manager.Progress();
    // Roulette, merge and the unknown branch come from the save, and the three missing branches
    // are added, which makes six. The second merge entry is not kept, or there would be seven.
    ASSERT_EQ(progress.branches.size(), 6u) << "four authored, one kept unknown, one added";
    for (const char* id :
         {ids::BuyUnitTutorialId, ids::BuyPlanetTutorialId, ids::StartMissionTutorialId}) {
        const TutorialBranchProgress* added = Find(progress, id);
        ASSERT_NE(added, nullptr) << id;
        EXPECT_EQ(added->status, TutorialBranchStatus::NotStarted) << id;
        EXPECT_EQ(added->step, 0) << id;
    }

    manager.GetRouletteTutorial().Finish();
    // Finishing changes the branch, and the save by branch id then carries that change into the
    // stored progress along with all the other entries.
    manager.SaveProgress(manager.GetRouletteTutorial().BranchId());
    ASSERT_TRUE(store.stored.has_value());
    EXPECT_EQ(Find(*store.stored, ids::RouletteTutorialId)->status, TutorialBranchStatus::Finished);
    ASSERT_NE(Find(*store.stored, unknownId), nullptr) << "an unknown branch is not lost";
    // The unknown entry keeps its own step as well as its id, so a round trip through this game
    // does not alter it.
    EXPECT_EQ(Find(*store.stored, unknownId)->step, 3);
}

TEST(TutorialManagerTest, NoSavedProgressStartsEveryAuthoredBranchNotStartedInAuthoredOrder) {
    const game::TutorialData data = ShippedBranches();
    MemoryProgress store;
    game::TutorialManager manager(data, store);
    manager.Initialize();
    // Asserted rather than expected, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(manager.Progress().branches.size(), data.TutorialBranchDatas().size());
    for (std::size_t i = 0; i < data.TutorialBranchDatas().size(); ++i) {
        EXPECT_EQ(manager.Progress().branches[i], Entry(data.TutorialBranchDatas()[i].Id().c_str(),
                                                        0, TutorialBranchStatus::NotStarted));
    }
    // The entries added for missing branches live in memory until something asks for a save.
    EXPECT_EQ(store.saves, 0) << "reading writes nothing";
}

// Bad authored data throws, unlike a bad save: an unknown or repeated id in saved progress is
// tolerated, but in the authored data it stops the start.
TEST(TutorialManagerTest, BrokenAuthoredIdsStopTheStart) {
    MemoryProgress store;
    game::TutorialData notAGuid(true,
                                {game::TutorialBranchData("merge", 1, std::vector<std::string>{})});
    // Building and initializing in one expression makes the check hold whichever of the two
    // throws.
    EXPECT_THROW(game::TutorialManager(notAGuid, store).Initialize(), game::FormatError);
    game::TutorialData twice(
        true, {game::TutorialBranchData(ids::MergeTutorialId, 1, std::vector<std::string>{}),
               game::TutorialBranchData(ids::MergeTutorialId, 1, std::vector<std::string>{})});
    EXPECT_THROW(game::TutorialManager(twice, store).Initialize(), game::DuplicateKeyError);
}

// Each branch starts, moves and ends at its moment of play, and each move is saved at once.
TEST(TutorialMomentsTest, EachBranchStartsAndFinishesAtItsMomentAndIsSavedEachTime) {
    using Moments = game::TutorialMoments;
    // One row per branch: how play starts it, the question that is true at its first step, and how
    // play ends it.
    struct Case {
        const char* name;
        const char* id;
        std::function<void(Moments&)> start;
        std::function<bool(const Moments&)> atStep;
        std::function<void(Moments&)> finish;
    };
    const Case cases[] = {
        {"merge", ids::MergeTutorialId, [](Moments& m) { m.TryStartMergeTutorial(); },
         [](const Moments& m) { return m.NowIsEggCrackStep(); },
         [](Moments& m) { m.FinishMergeTutorial(); }},
        {"buy unit", ids::BuyUnitTutorialId, [](Moments& m) { m.TryStartBuyUnitTutorial(); },
         [](const Moments& m) { return m.NowIsBuyUnitStep(); },
         [](Moments& m) { m.FinishBuyUnitTutorial(); }},
        {"roulette", ids::RouletteTutorialId, [](Moments& m) { m.TryStartRouletteTutorial(); },
         [](const Moments& m) { return m.NowIsOpenRouletteStep(); },
         [](Moments& m) {
             // Roulette has a second step, so the first must be completed before the finish. A
             // failing ASSERT_TRUE here leaves only this lambda, not the whole test.
             m.CompleteOpenRouletteStep();
             ASSERT_TRUE(m.NowIsStartSpinningStep());
             m.FinishRouletteTutorial();
         }},
        {"start mission", ids::StartMissionTutorialId,
         [](Moments& m) { m.TryStartMissionTutorial(); },
         [](const Moments& m) { return m.NowIsStartMissionStep(); },
         [](Moments& m) { m.FinishStartMission(); }},
        {"buy planet", ids::BuyPlanetTutorialId,
         [](Moments& m) { EXPECT_FALSE(m.TryStartBuyPlanetTutorial(false)); },
         [](const Moments& m) { return m.NowIsBuyPlanetStep(); },
         [](Moments& m) { m.FinishBuyPlanetTutorial(); }},
    };
    const game::TutorialData data = ShippedBranches();
    for (const Case& c : cases) {
        MemoryProgress store;
        // Every branch but merge requires merge to be over. Step 1 with Finished is what a
        // completed one-step branch looks like in the save.
        if (c.id != std::string(ids::MergeTutorialId))
            store.stored =
                TutorialProgress{{Entry(ids::MergeTutorialId, 1, TutorialBranchStatus::Finished)}};
        game::TutorialManager manager(data, store);
        manager.Initialize();
        Moments moments(manager);
        int changes = 0;
        engine::Subscription counting = moments.Changed.Subscribe([&] { ++changes; });

        c.start(moments);
        EXPECT_TRUE(c.atStep(moments)) << c.name;
        // For the merge case the store began empty, so a value here proves that starting the
        // branch wrote it.
        ASSERT_TRUE(store.stored.has_value()) << c.name;
        EXPECT_EQ(Find(*store.stored, c.id)->status, TutorialBranchStatus::Started) << c.name;
        // The second start must be without effect. An unchanged write count shows that it neither
        // restarted the branch nor saved it again.
        const int savesAfterStart = store.saves;
        c.start(moments);
        EXPECT_EQ(store.saves, savesAfterStart) << c.name << ": a started branch starts once";

        c.finish(moments);
        EXPECT_FALSE(c.atStep(moments)) << c.name;
        // One change for the start and one for the finish. Roulette also moves between its steps,
        // so the bound is a minimum and not an exact number.
        EXPECT_GE(changes, 2) << c.name;
        EXPECT_EQ(Find(*store.stored, c.id)->status, TutorialBranchStatus::Finished) << c.name;
    }
}

TEST(TutorialMomentsTest, ThePlanetTutorialEndsAtOnceWhenSeveralPlanetsAreOwned) {
    const game::TutorialData data = ShippedBranches();
    MemoryProgress store;
    store.stored =
        TutorialProgress{{Entry(ids::MergeTutorialId, 1, TutorialBranchStatus::Finished)}};
    game::TutorialManager manager(data, store);
    manager.Initialize();
    game::TutorialMoments moments(manager);
    // The result tells whether the branch ended at once: true here, and false in the ordinary
    // start with a single planet. The Finished status is already in the store when the call
    // returns.
    EXPECT_TRUE(moments.TryStartBuyPlanetTutorial(/*ownsSeveralPlanets=*/true));
    EXPECT_FALSE(moments.NowIsBuyPlanetStep());
    EXPECT_EQ(Find(*store.stored, ids::BuyPlanetTutorialId)->status,
              TutorialBranchStatus::Finished);
}

}  // namespace
