/*
 * Writes damaged purchase records and damaged game saves into an in-memory store, boots the whole
 * game on them and checks what survives. The pattern is the same throughout: the game must start,
 * keep what it can read, and put the original text under a second key ending in \".unreadable\".
 * The store outlives the game objects, so one test can boot several times and carry data from one
 * session to the next. Tests that edit a played save first boot a clean game to get a valid text,
 * then quit it, write the edited text and boot again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/app/GameComponents.h"
#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/states/EraState.h"
#include "game/states/GameStates.h"
#include "game/states/PlanetState.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/store/VipController.h"
#include "platform/purchases/HmacReceiptSigner.h"
#include "platform/purchases/InstallReceiptKey.h"
#include "platform/purchases/PurchaseReceipt.h"
#include "platform/storage/InMemoryPreferenceStore.h"
#include "support/FakeUdpClient.h"
#include "support/HeadlessApp.h"

namespace {

// This install's receipt key, as the store kept it from an earlier start.
constexpr const char* InstallKey =
    "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
constexpr std::int64_t FarFuture = 4'000'000'000'000;  // Unix milliseconds, in 2096

// A receipt of the desktop store's layout for `productId`, signed with `key`, or carrying the
// signature given.
std::string Receipt(const std::string& productId, const std::string& key,
                    const std::string& signature = {}) {
    // The signature is made over the payload text alone, so a receipt is genuine when payload and
    // key match. An empty `signature` argument means that a real one is computed from `key`.
    platform::PurchaseReceipt receipt;
    receipt.store = "DesktopStore";
    receipt.transactionId = "DS.1.1." + productId;
    receipt.payload = platform::PurchaseReceipt::MakePayload(
        receipt.transactionId, productId, 1'700'000'000'000, FarFuture, true, false);
    receipt.signature =
        signature.empty() ? platform::HmacReceiptSigner(key).Sign(receipt.payload) : signature;
    return receipt.ToJson();
}

// The receipt goes in as a JSON text inside the JSON record, so it is escaped when the record is
// dumped and has to be parsed a second time by the reader.
std::string OwnedVip(const std::string& receipt) {
    return nlohmann::json{{"owned", {{"vip", receipt}}}, {"pending", nlohmann::json::array()}}
        .dump();
}

// Boots the whole game headless on a store holding the damaged saves the test wrote.
class DamagedSavesStartUpTest : public ::testing::Test {
protected:
    // Both entries are written before the first boot. With the key already present, receipts the
    // tests sign with InstallKey count as this install's own.
    DamagedSavesStartUpTest() {
        store.SetString("PrivacyPolicyStates", R"({"_accepted":true})");
        store.SetString(platform::InstallReceiptKey::StoreKey, InstallKey);
    }

    void Boot() {
        // The old game is destroyed before the new one is built, so two games do not share the
        // store at one time and the last writes of the old one are there for the new one to read.
        app.reset();
        app = std::make_unique<engine::App>(testing_support::HeadlessOptions());
        game::LaunchOptions launch;
        launch.dataDirectory = HATCHVERSE_TEST_WORK_DIR;
        launch.preferenceStore = &store;
        launch.udpClient = &offline;
        game::RegisterGameComponents(app->Components(), launch);
        app->LoadScene("Scenes/Main");
        // Loading may take up to 600 frames, ten seconds at 60 frames a second; a start that hangs
        // on damaged data then fails the assertion below instead of looping for good.
        for (int frame = 0; frame < 600 && Main().IsLoading(); ++frame) app->StepFrames(1);
        ASSERT_FALSE(Main().IsLoading());
    }

    // The player quits: the running game writes its saves (a test changes the store after).
    void Quit() { app.reset(); }
    // Steps frames; how many were stepped before the game quit (all of them if it did not).
    int StepUntil(int frames) {
        // The quit request is checked before each step, so the result is the number of frames
        // really stepped: 0 if the game had already asked to quit, 60 for a full run of 60.
        for (int frame = 0; frame < frames; ++frame) {
            if (app->QuitRequested()) return frame;
            app->StepFrames(1);
        }
        return frames;
    }

    // Looked up in the current scene on each call, because a reference kept from before a Boot
    // would point into the destroyed game.
    game::MainController& Main() { return *app->GetScene().FindComponent<game::MainController>(); }
    bool VipActive() { return Main().Context()->store.vipController->IsSubscribed().Value(); }

    // The game holds plain pointers to the store and the network client. Members are destroyed in
    // reverse order, so `app` has to stay declared last for it to go while both still exist.
    platform::InMemoryPreferenceStore store;
    testing_support::FakeUdpClient offline;
    std::unique_ptr<engine::App> app;
};

TEST_F(DamagedSavesStartUpTest, AReceiptWithoutTheInstallsSignatureGrantsNoVip) {
    struct Case {
        const char* name;
        std::string receipt;
    };
    // The first three receipts fail on their signature. The last is signed with the right key but
    // names disable_ads while it is filed under \"vip\", so a check of the signature alone would
    // let it through.
    const Case cases[] = {
        {"signed \"nope\"", Receipt("vip", InstallKey, "nope")},
        {"signed with the key the game once shipped",
         Receipt("vip", "development-receipt-key-not-a-secret")},
        {"signed by another install", Receipt("vip", std::string(64, 'f'))},
        {"another product's genuine receipt", Receipt("disable_ads", InstallKey)},
    };
    for (const Case& c : cases) {
        store.SetString("DesktopStore", OwnedVip(c.receipt));
        Boot();
        EXPECT_FALSE(VipActive()) << c.name;
        EXPECT_TRUE(Main().Context()->store.vipController->CanBuyVip().Value()) << c.name;
        // GetString gives an optional, so a backup that was not written compares unequal and is
        // reported as a failure.
        EXPECT_EQ(store.GetString("DesktopStore.unreadable"), OwnedVip(c.receipt))
            << c.name << ": the original is kept for a look";
        EXPECT_EQ(store.GetString("DesktopStore")->find("vip"), std::string::npos)
            << c.name << ": the refused receipt is not written back";
    }
    // The counter-check: without it, a game that refused every receipt would pass the loop above.
    store.SetString("DesktopStore", OwnedVip(Receipt("vip", InstallKey)));
    Boot();
    EXPECT_TRUE(VipActive()) << "the install's own receipt holds";
}

TEST_F(DamagedSavesStartUpTest, ARecordWithFieldsOfTheWrongTypeStartsAndKeepsWhatItCanRead) {
    const std::string vip = Receipt("vip", InstallKey);
    // A receipt with a valid signature over a payload whose purchase time is a word, so the
    // signature check passes and the damage is met when the fields are read.
    platform::PurchaseReceipt textTime;
    textTime.store = "DesktopStore";
    textTime.transactionId = "DS.2";
    textTime.payload = R"({"orderId":"DS.2","productId":"spinmaster","purchaseTime":"yesterday"})";
    textTime.signature = platform::HmacReceiptSigner(InstallKey).Sign(textTime.payload);
    const std::string badTime = textTime.ToJson();
    struct Case {
        const char* name;
        nlohmann::json extra;  // merged into a record that owns VIP
    };
    const Case cases[] = {
        {"a text as purchase count", {{"purchaseCount", "x"}}},
        {"a huge fraction as purchase count", {{"purchaseCount", 7.7e94}}},
        {"a number as product id", {{"pending", {{{"productId", 5}, {"receipt", vip}}}}}},
        {"null in pending", {{"pending", {nullptr}}}},
        {"pending not a list", {{"pending", "none"}}},
        {"a text as purchase time",
         {{"pending", {{{"productId", "spinmaster"}, {"receipt", badTime}}}}}},
    };
    for (const Case& c : cases) {
        nlohmann::json record = nlohmann::json::parse(OwnedVip(vip));
        // Replaces top-level members by name: a case with its own \"pending\" overwrites the empty
        // list, while \"owned\" with the valid VIP receipt stays in place.
        record.update(c.extra);
        store.SetString("DesktopStore", record.dump());
        Boot();
        EXPECT_TRUE(VipActive()) << c.name << ": the readable receipt stays";
        // The store is shared by all rounds, so the backup has to be the text of this round and
        // not the one left by the round before.
        EXPECT_EQ(store.GetString("DesktopStore.unreadable"), record.dump()) << c.name;
    }
}

TEST_F(DamagedSavesStartUpTest, ARecordThatIsNotJsonIsKeptAsideBeforeTheStoreWritesAgain) {
    // Cut off in the middle of an object, as a write that broke off would leave it. After the boot
    // the main key must hold a readable object again.
    store.SetString("DesktopStore", "{\"owned\": {\"vip\"");
    Boot();
    EXPECT_EQ(store.GetString("DesktopStore.unreadable"), "{\"owned\": {\"vip\"");
    EXPECT_TRUE(nlohmann::json::parse(*store.GetString("DesktopStore")).is_object());
}

TEST_F(DamagedSavesStartUpTest, ACreatureSavedOnAnotherErasFieldIsMovedThereOrLeftOut) {
    Boot();
    const game::Database& database = *Main().GetDatabase();
    const game::PlanetData& planet = database.PlanetsData().PlanetDatas().front();
    // The eras are taken from the database by following the first planet's start era to its
    // successor, so no creature or era id is fixed in the test.
    const game::EraData& first = database.ErasData().GetEraData(planet.StartEraId());
    const game::EraData& second = database.ErasData().GetEraData(first.NextEraIds().front());
    const std::string laterCreature = second.UnitDataIds().front();
    const std::string secondEraId = second.Id();  // the data goes with the next boot
    nlohmann::json saved = nlohmann::json::parse(*store.GetString("GameStates"));
    // A reference into `saved`: what is pushed into `eras` below is part of the text that
    // saved.dump() gives.
    nlohmann::json& eras = saved["_planetStates"][0]["_eraStates"];
    ASSERT_EQ(eras.size(), 1u) << "a new game has its first era only";
    nlohmann::json creature = {{"_dataId", laterCreature}, {"_inBox", false}, {"_count", 1}};
    eras[0]["_unitStateList"].push_back(creature);

    // The later era is not opened: the creature cannot be placed.
    Quit();
    // Written after Quit, because the game saves as it goes and would replace the edited text with
    // its own.
    store.SetString("GameStates", saved.dump());
    Boot();
    // Lists the data ids on one field of the first planet in the game now running. An era that
    // does not exist makes at() throw, which fails the test.
    auto creaturesOn = [&](std::size_t era) {
        std::vector<std::string> ids;
        const auto& planetState = Main().GameStatesProvider()->States().PlanetStates().front();
        for (const auto& unit : planetState->EraStates().at(era)->UnitStates())
            ids.push_back(unit->DataId());
        return ids;
    };
    const auto onlyField = creaturesOn(0);
    EXPECT_EQ(std::count(onlyField.begin(), onlyField.end(), laterCreature), 0);
    EXPECT_EQ(store.GetString("GameStates.unreadable"), saved.dump()) << "the original is kept";

    // Opened: it goes to the field of its era.
    nlohmann::json secondEra = eras[0];
    // The copy brings along the other members a saved era needs, but also the misplaced creature,
    // so its id is changed and its lists are emptied. The creature then remains in the first era's
    // list alone and has to be moved by the load.
    secondEra["_dataId"] = secondEraId;
    secondEra["_unitStateList"] = nlohmann::json::array();
    secondEra["_eggStateList"] = nlohmann::json::array();
    eras.push_back(secondEra);
    Quit();
    store.SetString("GameStates", saved.dump());
    Boot();
    const auto firstField = creaturesOn(0);
    const auto secondField = creaturesOn(1);
    EXPECT_EQ(std::count(firstField.begin(), firstField.end(), laterCreature), 0);
    // Compares the whole list, so a creature that was moved twice or came with company fails as
    // well.
    EXPECT_EQ(secondField, std::vector<std::string>{laterCreature});
}

// The first member named `key` anywhere in the text.
nlohmann::json* FindMember(nlohmann::json& node, const std::string& key) {
    // Searches depth first and looks at a node's own members before its children. The pointer
    // leads into the tree passed in and holds until that tree is changed; null means that the
    // member is nowhere in it.
    if (node.is_object() && node.contains(key)) return &node[key];
    if (node.is_structured())
        for (auto& child : node)
            if (nlohmann::json* found = FindMember(child, key)) return found;
    return nullptr;
}

TEST_F(DamagedSavesStartUpTest, ANumberTextThatCannotBeReadMakesTheRootUnreadable) {
    Boot();
    const std::string played = *store.GetString("GameStates");
    struct Case {
        const char* name;
        const char* member;
        const char* text;
    };
    const Case cases[] = {
        {"a clock", "_lastIngameTimeSerializable", "abc"},
        {"a balance", "_value", "12abc"},
    };
    for (const Case& c : cases) {
        // Each round starts again from the undamaged text, so that one bad number at a time is
        // tested.
        nlohmann::json saved = nlohmann::json::parse(played);
        nlohmann::json* member = FindMember(saved, c.member);
        ASSERT_NE(member, nullptr) << c.name;
        (*member)["_valueStr"] = c.text;
        Quit();
        store.SetString("GameStates", saved.dump());
        Boot();
        EXPECT_EQ(store.GetString("GameStates.unreadable"), saved.dump())
            << c.name << ": kept, not read as year 1 or 0";
    }
}

TEST_F(DamagedSavesStartUpTest, AFieldSavedWithThousandsOfCreaturesKeepsWhatAFieldCanShow) {
    Boot();
    nlohmann::json saved = nlohmann::json::parse(*store.GetString("GameStates"));
    nlohmann::json& field = saved["_planetStates"][0]["_eraStates"][0];
    const std::string firstCreature = Main()
                                          .GetDatabase()
                                          ->ErasData()
                                          .GetEraData(field["_dataId"].get<std::string>())
                                          .UnitDataIds()
                                          .front();
    // Far more entries than a field may hold, each a valid creature of this era, so it is the
    // count alone that makes the save damaged.
    for (int index = 0; index < 5000; ++index)
        field["_unitStateList"].push_back(
            {{"_dataId", firstCreature}, {"_inBox", false}, {"_count", 1}});
    Quit();
    store.SetString("GameStates", saved.dump());
    Boot();
    const auto& era = Main().GameStatesProvider()->States().PlanetStates().front()->EraStates()[0];
    EXPECT_EQ(era->UnitStates().size(), game::EraState::MaxSavedEntries);
    EXPECT_EQ(store.GetString("GameStates.unreadable"), saved.dump()) << "the original is kept";
    EXPECT_EQ(StepUntil(60), 60) << "the game plays on";
}

}  // namespace
