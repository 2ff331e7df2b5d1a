/*
 * Checks that a player's progress can move from one install to another as a single text file.
 * Export gathers the saved roots and the purchase ledger and seals them with the build's key, Read
 * checks the seal and yields a package, and Import writes that package into a store, where Undo
 * can put back what was replaced. Read throws on a bad file, so Import is not reached and the
 * store stays as it was. Both installs share the build's key but sign receipts with keys of their
 * own, so Import has to sign the purchases anew.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/states/ProgressPackage.h"
#include "game/states/ProgressTransfer.h"
#include "game/states/SavedRootKeys.h"
#include "platform/purchases/HmacReceiptSigner.h"
#include "platform/purchases/PurchaseReceipt.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

using game::ProgressFileProblem;
using game::ProgressPackage;
using game::ProgressPackageError;
using game::ProgressTransfer;

// Seals and opens the progress files. It is separate from the signers' keys, which cover single
// receipts.
constexpr const char* BuildKey = "the build's key";

// One planet with two eras, 1234 Soft and 56 Hard: the numbers the summary must report. The text
// 1234 is also what the edited file below replaces.
const char* const Game =
    R"({"_planetStates":[{"_dataId":"Planet_Terra","_eraStates":[{"_dataId":"Era_Ocean"},)"
    R"({"_dataId":"Era_Swamp"}]}],"_currencyStates":{"_currencyDictionary":{"_keys":["Soft",)"
    R"("Hard"],"_values":[{"_value":{"_valueStr":"1234"}},{"_value":{"_valueStr":"56"}}]}}})";

// Builds a receipt whose signature covers the payload, which holds the transaction id and the
// product. For "disable_ads" the id is "T-disable_ads".
std::string Receipt(const platform::HmacReceiptSigner& signer, const char* product) {
    platform::PurchaseReceipt receipt;
    receipt.store = "DesktopStore";
    receipt.transactionId = std::string("T-") + product;
    receipt.payload =
        platform::PurchaseReceipt::MakePayload(receipt.transactionId, product, 1, 0, false, false);
    receipt.signature = signer.Sign(receipt.payload);
    return receipt.ToJson();
}

// A player's progress: every saved root, and a ledger that owns "disable_ads".
void FillProgress(platform::PreferenceStore& store, const platform::HmacReceiptSigner& signer) {
    // Each root gets a text that names its own key, so two roots mixed up in the transfer would
    // show.
    for (const char* key : game::SavedRootKeys)
        store.SetString(key, std::string(R"({"from":")") + key + R"("})");
    // Comes after the loop so that this text, which has planets and currencies to count, is the
    // one that stays.
    store.SetString("GameStates", Game);
    nlohmann::ordered_json ledger;
    // The receipt is stored as a string and not as nested JSON, so it is parsed separately from
    // the ledger around it.
    ledger["owned"]["disable_ads"] = Receipt(signer, "disable_ads");
    ledger["pending"] = nlohmann::ordered_json::array();
    ledger["purchaseCount"] = 1;
    store.SetString(ProgressPackage::LedgerKey, ledger.dump());
}

// Every key a progress file replaces, with its text (or none).
std::map<std::string, std::optional<std::string>> Progress(const platform::PreferenceStore& store) {
    // The optional tells a missing key from an empty text, which the undo test needs to see that
    // added roots are gone again.
    std::map<std::string, std::optional<std::string>> texts;
    for (const char* key : game::SavedRootKeys) texts[key] = store.GetString(key);
    texts[ProgressPackage::LedgerKey] = store.GetString(ProgressPackage::LedgerKey);
    return texts;
}

// A file changed by `change`, its checksum and signature made to match again with `key`.
std::string Resealed(const std::string& file, const std::string& key,
                     const std::function<void(nlohmann::ordered_json&)>& change) {
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(file);
    // Both are taken out before the change, because Seal works them out again for the new body.
    // With a wrong key the checksum still matches and only the signature fails.
    body.erase("checksum");
    body.erase("signature");
    change(body);
    return ProgressPackage::Seal(body.dump(), key);
}

class ProgressTransferTest : public ::testing::Test {
protected:
    // Only the source is filled; the target starts empty, as on a new install.
    ProgressTransferTest() { FillProgress(source, sourceSigner); }

    platform::HmacReceiptSigner sourceSigner{"key of the first install"};
    platform::HmacReceiptSigner targetSigner{"key of the second install"};
    platform::InMemoryPreferenceStore source;
    platform::InMemoryPreferenceStore target;
};

TEST_F(ProgressTransferTest, AnExportedFileImportedElsewhereGivesTheSameRootsAndPurchases) {
    const std::string file =
        ProgressTransfer(source, sourceSigner).Export(BuildKey, "2027-01-04T10:00:00Z");
    const ProgressPackage package = ProgressPackage::Read(file, BuildKey);
    EXPECT_EQ(package.Summary().planets, 1);
    EXPECT_EQ(package.Summary().eras, 2);
    EXPECT_EQ(package.Summary().coins, "1234");
    EXPECT_EQ(package.Summary().crystals, "56");
    EXPECT_EQ(package.Summary().savedAt, "2027-01-04T10:00:00Z");

    // The target already has a game, so the import has to replace a root and not merely add one.
    target.SetString("GameStates", R"({"other":"game"})");
    ProgressTransfer(target, targetSigner).Import(package);
    for (const char* key : game::SavedRootKeys)
        EXPECT_EQ(target.GetString(key), source.GetString(key)) << key << " byte for byte";
    EXPECT_TRUE(target.IsSaved());

    // The ledger's receipt now verifies with this install's own key: what was bought stays
    // owned, and the grant recorded in the game (its transaction id) came along with it.
    const auto ledger = nlohmann::json::parse(*target.GetString(ProgressPackage::LedgerKey));
    const std::string receipt = ledger["owned"]["disable_ads"];
    // The pair of checks shows that the receipt was signed again: a plain copy would verify with
    // the source's key and fail with the target's.
    EXPECT_TRUE(targetSigner.Verify(receipt));
    EXPECT_FALSE(sourceSigner.Verify(receipt));
    // The transaction id must survive the new signature, or a purchase already granted in the game
    // could no longer be matched.
    EXPECT_EQ(platform::PurchaseReceipt::Parse(receipt)->transactionId, "T-disable_ads");
}

TEST_F(ProgressTransferTest, AReceiptThisInstallDidNotSignIsLeftOutOfTheExport) {
    nlohmann::ordered_json ledger;
    ledger["owned"]["disable_ads"] = Receipt(sourceSigner, "disable_ads");
    // Well formed, but signed with the other install's key, so the source can't vouch for it.
    ledger["owned"]["vip"] = Receipt(targetSigner, "vip");  // written by hand, or copied
    source.SetString(ProgressPackage::LedgerKey, ledger.dump());
    const ProgressPackage package = ProgressPackage::Read(
        ProgressTransfer(source, sourceSigner).Export(BuildKey, "now"), BuildKey);
    // A root in the package is text, so the ledger has to be parsed once more. auto copies the
    // "owned" part, which therefore outlives the temporary document.
    const auto exported =
        nlohmann::json::parse(package.Roots().at(ProgressPackage::LedgerKey))["owned"];
    EXPECT_TRUE(exported.contains("disable_ads"));
    EXPECT_FALSE(exported.contains("vip"));
}

TEST_F(ProgressTransferTest, ABadFileIsRefusedSayingWhyAndReplacesNothing) {
    const std::string file = ProgressTransfer(source, sourceSigner).Export(BuildKey, "now");
    struct Case {
        const char* name;
        std::string text;
        ProgressFileProblem problem;
    };
    std::string damaged = file;
    // Turns Planet_Terra into PlaXet_Terra. The file remains valid JSON, so it is the checksum
    // that has to notice.
    damaged[damaged.find("Planet_Terra") + 3] = 'X';
    // The expected problems tell the checks apart: text that isn't a progress file, then a
    // checksum that fails (Damaged), then a matching checksum with a signature that this build's
    // key doesn't confirm (Changed).
    const Case cases[] = {
        {"cut short", file.substr(0, file.size() / 2), ProgressFileProblem::NotAProgressFile},
        {"empty", "", ProgressFileProblem::NotAProgressFile},
        {"another program's JSON", R"({"format":"something else"})",
         ProgressFileProblem::NotAProgressFile},
        {"a byte changed", damaged, ProgressFileProblem::Damaged},
        {"edited and its checksum made to match",
         Resealed(file, "a guessed key",
                  [](nlohmann::ordered_json& f) {
                      // The root is a string inside the file, so the amount is edited as text,
                      // from 1234 to 9999999, and put back.
                      std::string game = f["roots"]["GameStates"];
                      game.replace(game.find("1234"), 4, "9999999");
                      f["roots"]["GameStates"] = game;
                  }),
         ProgressFileProblem::Changed},
        {"signed with another build's key", Resealed(file, "another build", [](auto&) {}),
         ProgressFileProblem::Changed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each round, so every case starts with a known game to lose.
        target.SetString("GameStates", R"({"mine":true})");
        const auto before = Progress(target);
        try {
            ProgressTransfer transfer(target, targetSigner);
            transfer.Import(ProgressPackage::Read(c.text, BuildKey));
            // Reached only if neither Read nor Import threw.
            ADD_FAILURE() << "the file was taken";
        } catch (const ProgressPackageError& error) {
            EXPECT_EQ(error.Problem(), c.problem) << error.what();
        }
        EXPECT_EQ(Progress(target), before) << "nothing was replaced";
        EXPECT_FALSE(ProgressTransfer(target, targetSigner).CanUndo());
    }
}

TEST_F(ProgressTransferTest, AFileOfANewerGameIsRefused) {
    const std::string file = ProgressTransfer(source, sourceSigner).Export(BuildKey, "now");
    // Sealed as a newer game would seal it: its own version, the same key.
    const std::string newer = Resealed(file, BuildKey, [](nlohmann::ordered_json& body) {
        // Since the seal is made with the right key, checksum and signature hold, and the version
        // is the one reason left to refuse the file.
        body["version"] = ProgressPackage::FormatVersion + 1;
    });
    try {
        ProgressPackage::Read(newer, BuildKey);
        ADD_FAILURE() << "a newer file was taken";
    } catch (const ProgressPackageError& error) {
        EXPECT_EQ(error.Problem(), ProgressFileProblem::NewerVersion) << error.what();
    }
}

TEST_F(ProgressTransferTest, UndoPutsBackTheReplacedProgressOnce) {
    // Only two roots exist before the import. The others it brings have to be deleted by Undo, not
    // set to an empty text.
    target.SetString("GameStates", R"({"mine":true})");
    target.SetString("Tutorial", R"({"branches":[]})");
    const auto before = Progress(target);
    ProgressTransfer transfer(target, targetSigner);
    transfer.Import(ProgressPackage::Read(
        ProgressTransfer(source, sourceSigner).Export(BuildKey, "now"), BuildKey));
    // Makes sure the import changed something, or the comparison after Undo would pass without any
    // work done.
    ASSERT_NE(Progress(target), before);
    ASSERT_TRUE(transfer.CanUndo());
    EXPECT_TRUE(transfer.Undo());
    EXPECT_EQ(Progress(target), before) << "every root as it was, missing ones missing again";
    EXPECT_FALSE(transfer.CanUndo());
    EXPECT_FALSE(transfer.Undo()) << "only once";
    // The refused second Undo must not bring the imported game back either.
    EXPECT_EQ(Progress(target), before);
}

}  // namespace
