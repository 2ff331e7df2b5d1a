/*
 * Runs the providers of the small saved roots and the tutorial progress against an in-memory
 * preference store. A shared table drives the first three tests, which load each root from a
 * missing, a readable and a damaged text and then compare what the provider serializes with what
 * the store holds. The later tests take single classes through a failing save, live values,
 * duplicate events and a full save, load and clear. Each scenario seeds the store before loading,
 * because the load itself may write a default or set a damaged text aside.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/ScopedLogCapture.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/states/PrefsPrivacyPolicyStatesProvider.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/PrefsUserFlowStatesProvider.h"
#include "game/states/PrefsVipStatesProvider.h"
#include "game/states/UnreadableStates.h"
#include "platform/storage/InMemoryPreferenceStore.h"
#include "platform/storage/PreferenceStoreError.h"

namespace game {
namespace {

// One small root: its key, its default text, how to load it from a store, and a readable text.
struct RootCase {
    // The preference key of the root. A damaged text is expected under the same key with
    // ".unreadable" added.
    const char* key;
    // Compared as exact text, so the order of the fields counts as well as their values.
    const char* defaultText;
    const char* readableText;
    // Makes a new provider for each call and drops it on return, leaving the returned text and the
    // store's content to check.
    std::function<std::string(platform::PreferenceStore&)> loadAndSerialize;
};

// Fits the providers whose Load takes no argument. The settings need a default language, so their
// row in the table has its own lambda.
template <typename Provider>
std::function<std::string(platform::PreferenceStore&)> LoadWith() {
    return [](platform::PreferenceStore& store) {
        Provider provider(store);
        provider.Load();
        return provider.Serialize();
    };
}

// The "ru" in the default settings text is the language its lambda passes to Load. The readable
// text says "en" instead, which shows that a saved language wins over the one passed in. The date
// 637134336000000000 is midnight on 1 January 2020, as the missions test below confirms.
const RootCase roots[] = {
    {"SettingsStates",
     R"({"_soundsEnabled":true,"_musicEnabled":true,"_vibrationEnabled":true,"_selectedLaunguage":"ru","_mergeHintEnabled":true})",
     R"({"_soundsEnabled":false,"_musicEnabled":true,"_vibrationEnabled":false,"_selectedLaunguage":"en","_mergeHintEnabled":false})",
     [](platform::PreferenceStore& store) {
         PrefsSettingsStatesProvider provider(store);
         provider.Load("ru");
         return provider.Serialize();
     }},
    {"VipStates", R"({"_lastDailyRewardClaimDate":{"_valueStr":""}})",
     R"({"_lastDailyRewardClaimDate":{"_valueStr":"637134336000000000"}})",
     LoadWith<PrefsVipStatesProvider>()},
    {"PrivacyPolicyStates", R"({"_accepted":false})", R"({"_accepted":true})",
     LoadWith<PrefsPrivacyPolicyStatesProvider>()},
    {"UserFlowStates", R"({"_sendedEvents":[],"_firstEnterTime":{"_valueStr":""}})",
     R"({"_sendedEvents":["enter_24","new_planet2"],"_firstEnterTime":{"_valueStr":"637134336000000000"}})",
     LoadWith<PrefsUserFlowStatesProvider>()},
    {"MissionsStates", R"({"_currentMission":{"_endTime":{"_valueStr":""},"_dataId":""}})",
     R"({"_currentMission":{"_endTime":{"_valueStr":"637134336000000000"},"_dataId":"Expedition"}})",
     LoadWith<PrefsMissionsStatesProvider>()},
};

TEST(SmallRootsTest, AMissingRootIsSavedAtOnceAsTheDefault) {
    for (const RootCase& root : roots) {
        platform::InMemoryPreferenceStore store;
        // The capture has to exist before the load, or a warning written during it would be
        // missed.
        engine::ScopedLogCapture log;
        EXPECT_EQ(root.loadAndSerialize(store), root.defaultText) << root.key;
        // The provider's text and the stored text are checked separately: a default that stayed
        // only in memory would pass the first check and fail this one.
        EXPECT_EQ(store.GetString(root.key), root.defaultText) << root.key;
        EXPECT_TRUE(store.IsSaved()) << root.key;
        EXPECT_TRUE(log.Lines().empty()) << root.key << ": a missing root is no warning";
    }
}

TEST(SmallRootsTest, AReadableRootLoadsAsSavedAndWritesNothing) {
    for (const RootCase& root : roots) {
        platform::InMemoryPreferenceStore store;
        store.SetString(root.key, root.readableText);
        // Read after the test's own SetString, so that only writes made by the load can raise the
        // count.
        const int writesBefore = store.WriteCount();
        EXPECT_EQ(root.loadAndSerialize(store), root.readableText) << root.key;
        EXPECT_EQ(store.WriteCount(), writesBefore) << root.key;
    }
}

TEST(SmallRootsTest, AnUnreadableRootIsKeptAsideAndReplacedByTheDefault) {
    // The first texts fail as a whole: no JSON, nothing at all, or an array where an object is
    // expected. The last two are valid objects that hold a bad field for each of the five roots,
    // first of a wrong type and then mixed with date strings that are refused, so the same list
    // serves every row.
    const char* damaged[] = {
        "not json",
        "",
        "[]",
        R"({"_soundsEnabled":"on","_accepted":"yes","_sendedEvents":{},"_lastDailyRewardClaimDate":"x","_currentMission":5})",
        R"({"_lastDailyRewardClaimDate":{"_valueStr":"3155378976000000000"},)"
        R"("_firstEnterTime":{"_valueStr":"-5"},"_accepted":1,"_selectedLaunguage":["en"],)"
        R"("_currentMission":{"_endTime":{"_valueStr":"3155378976000000000"}}})",
    };
    for (const RootCase& root : roots) {
        for (const char* text : damaged) {
            platform::InMemoryPreferenceStore store;
            store.SetString(root.key, text);
            engine::ScopedLogCapture log;
            // The result is the complete default: no field of a partly readable text may survive.
            EXPECT_EQ(root.loadAndSerialize(store), root.defaultText)
                << root.key << " from " << text;
            EXPECT_EQ(store.GetString(root.key), root.defaultText) << root.key << " from " << text;
            // The player's text has to be kept unchanged, since the root's own key now holds the
            // default.
            EXPECT_EQ(store.GetString(std::string(root.key) + ".unreadable"), text) << root.key;
            EXPECT_TRUE(store.IsSaved());
            EXPECT_TRUE(log.Contains(spdlog::level::warn, UnreadableStates::LoadFailedWarning))
                << root.key;
        }
    }
}

// A store on a full disk: every save fails.
class FullDiskStore final : public platform::InMemoryPreferenceStore {
public:
    // Only saving fails; values can still be set and read in memory. The message thrown here is
    // expected at the end of the logged line.
    void Save() override {
        throw platform::PreferenceStoreError(
            "The preference store prefs.db cannot write: disk full");
    }
};

TEST(SmallRootsTest, ASaveThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
    FullDiskStore store;
    engine::ScopedLogCapture log;
    PrefsVipStatesProvider provider(store);
    // The store is empty, so this load already tries to save the default and meets the full disk.
    // Neither it nor the later Save may let the exception out.
    provider.Load();
    provider.States().SetLastDailyRewardClaimDate(DateTime(2020, 1, 1));
    provider.Save();
    EXPECT_TRUE(log.Contains(
        spdlog::level::err,
        "Could not save \"VipStates\": The preference store prefs.db cannot write: disk full"));
    EXPECT_EQ(provider.States().LastDailyRewardClaimDate(), DateTime(2020, 1, 1))
        << "the root stays in memory";
}

TEST(MissionsStatesProviderTest, TheEmptySavedMissionIsNoMission) {
    platform::InMemoryPreferenceStore store;
    // This is also the default text of the root: having no mission is saved as a mission with
    // empty fields, and reading must turn that back into a null pointer.
    store.SetString("MissionsStates",
                    R"({"_currentMission":{"_endTime":{"_valueStr":""},"_dataId":""}})");
    PrefsMissionsStatesProvider empty(store);
    empty.Load();
    EXPECT_EQ(empty.States().CurrentMission(), nullptr);

    store.SetString("MissionsStates",
                    R"({"_currentMission":{"_endTime":{"_valueStr":"637134336000000000"},)"
                    R"("_dataId":"Expedition"}})");
    PrefsMissionsStatesProvider running(store);
    running.Load();
    // The checks below dereference the mission, so the test has to stop here if there is none.
    ASSERT_NE(running.States().CurrentMission(), nullptr);
    EXPECT_EQ(running.States().CurrentMission()->DataId(), "Expedition");
    EXPECT_EQ(running.States().CurrentMission()->EndTime(), DateTime(2020, 1, 1));

    // Half an hour before midnight on 1 January 2020 is 23:30 on 31 December 2019.
    running.States().CurrentMission()->ReduceEndTime(TimeSpan::FromMinutes(30));
    EXPECT_EQ(running.States().CurrentMission()->EndTime(), DateTime(2019, 12, 31, 23, 30, 0));
    // A million days are about 2738 years, more than have passed since year 1, so the end time
    // stops at the minimum instead of wrapping or throwing.
    running.States().CurrentMission()->ReduceEndTime(TimeSpan::FromDays(1000000));
    EXPECT_EQ(running.States().CurrentMission()->EndTime(), DateTime::MinValue())
        << "never before the minimum";

    // Reset removes the key instead of writing a default, and the removal itself must be saved.
    running.Reset();
    EXPECT_FALSE(store.HasKey("MissionsStates"));
    EXPECT_TRUE(store.IsSaved());
}

TEST(SettingsStatesTest, LiveValuesFollowTheSavedOnesAndAreSavedBack) {
    platform::InMemoryPreferenceStore store;
    // Three of the five fields are absent. An absent field takes its default and the rest of the
    // text is kept, unlike a field of the wrong type, which makes the whole root unreadable.
    store.SetString("SettingsStates", R"({"_soundsEnabled":false,"_selectedLaunguage":"xx"})");
    PrefsSettingsStatesProvider provider(store);
    provider.Load("en");
    SettingsStates& settings = provider.States();
    EXPECT_FALSE(settings.SoundsEnabled().Value());
    EXPECT_TRUE(settings.MusicEnabled().Value()) << "a missing switch stays on";
    EXPECT_TRUE(settings.MergeHintEnabled().Value()) << "a text saved before the hint keeps it on";
    EXPECT_EQ(settings.SelectedLaunguage().Value(), "xx")
        << "a code without a language still loads";

    // Declared before the subscription and so destroyed after it, because the callback writes into
    // this vector.
    std::vector<bool> seen;
    auto subscription =
        settings.VibrationEnabled().SubscribeOnValueChanged([&](bool on) { seen.push_back(on); });
    // Vibration starts as true. The first call changes it and notifies; the second sets the same
    // value and must stay silent. Subscribing does not report the current value either, so exactly
    // one false is seen.
    settings.SetVibrationEnabled(false);
    settings.SetVibrationEnabled(false);
    settings.SetSelectedLanguage("ru");
    provider.Save();
    EXPECT_EQ(seen, std::vector<bool>{false});
    // Saving writes all five fields, including those the loaded text did not have.
    EXPECT_EQ(
        store.GetString("SettingsStates"),
        R"({"_soundsEnabled":false,"_musicEnabled":true,"_vibrationEnabled":false,"_selectedLaunguage":"ru","_mergeHintEnabled":true})");
    EXPECT_TRUE(store.IsSaved());
}

TEST(UserFlowStatesTest, AnEventIsRecordedOnce) {
    UserFlowStates states;
    states.AddSendedEvent("enter_24");
    states.AddSendedEvent("Level_1_2");
    // The repeat is dropped, and the event keeps its first place in the list.
    states.AddSendedEvent("enter_24");
    EXPECT_EQ(states.SendedEvents(), (std::vector<std::string>{"enter_24", "Level_1_2"}));
    EXPECT_TRUE(states.IsEventSended("Level_1_2"));
    EXPECT_FALSE(states.IsEventSended("Level_1_3"));
}

TEST(PrefsProgressReadWriterTest, SavesLoadsAndClearsTheTutorialProgress) {
    platform::InMemoryPreferenceStore store;
    PrefsProgressReadWriter readWriter(store);
    bool called = false;
    // With nothing stored the callback still runs, and gets an empty optional.
    readWriter.LoadProgress([&](std::optional<TutorialProgress> progress) {
        called = true;
        EXPECT_FALSE(progress.has_value());
    });
    EXPECT_TRUE(called) << "the callback runs before LoadProgress returns";

    TutorialProgress progress;
    progress.branches = {
        {Guid::Parse("90436e92-80ce-4914-81a3-d757144e6d9a"), 0, TutorialBranchStatus::Finished},
        {Guid::Parse("d2185515-b345-45b5-a2e2-3134847dfda9"), 1, TutorialBranchStatus::Started},
        {Guid::Parse("a16178ac-d3e7-42cb-8419-fa9ef58bb448"), 0, TutorialBranchStatus::NotStarted},
    };
    readWriter.SaveProgress(progress);
    EXPECT_TRUE(store.IsSaved());
    // Searching backwards from position 0 can only match at the start, so this is a prefix check.
    // It pins the byte order of an id: the first group 90436e92 is stored from its last byte, so
    // 92, 6e, 43, 90 become 146, 110, 67, 144.
    EXPECT_EQ(
        store.GetString("Tutorial")->rfind(R"({"branches":[{"_id":{"_bytes":[146,110,67,144,)", 0),
        0u);
    std::optional<TutorialProgress> loaded;
    readWriter.LoadProgress(
        [&](std::optional<TutorialProgress> read) { loaded = std::move(read); });
    // An optional left empty is unequal to any progress, so this also fails when nothing was read.
    EXPECT_EQ(loaded, progress);

    readWriter.ClearProgress();
    EXPECT_FALSE(store.HasKey("Tutorial"));
    EXPECT_TRUE(store.IsSaved());
}

TEST(PrefsProgressReadWriterTest, AnUnreadableProgressIsKeptAsideAndReadAsNone) {
    // In turn: a cut-off text, an id of three bytes where sixteen are needed, a status number that
    // is refused, and an object in place of the list.
    const char* damaged[] = {
        "{",
        R"({"branches":[{"_id":{"_bytes":[1,2,3]},"step":0,"status":0}]})",
        R"({"branches":[{"_id":{"_bytes":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]},"step":0,"status":7}]})",
        R"({"branches":{}})",
    };
    for (const char* text : damaged) {
        platform::InMemoryPreferenceStore store;
        store.SetString("Tutorial", text);
        engine::ScopedLogCapture log;
        PrefsProgressReadWriter readWriter(store);
        bool called = false;
        readWriter.LoadProgress([&](std::optional<TutorialProgress> progress) {
            called = true;
            EXPECT_FALSE(progress.has_value()) << text;
        });
        // Without this check, a callback that never ran would skip the expectation inside it and
        // the case would pass.
        EXPECT_TRUE(called);
        EXPECT_EQ(store.GetString("Tutorial.unreadable"), text);
        EXPECT_TRUE(store.IsSaved());
        EXPECT_TRUE(log.Contains(spdlog::level::warn, UnreadableStates::LoadFailedWarning)) << text;
    }
}

}  // namespace
}  // namespace game
