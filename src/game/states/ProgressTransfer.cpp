/*
 * Carries progress between a preference store and a progress file. Export copies the roots into a
 * temporary store, filters the ledger there and lets ProgressPackage write the file. Import first
 * puts the current roots aside under PreviousKey, then overwrites them; Undo reads that copy back
 * and removes it. All three go through the same key list, so a key added to it is exported,
 * replaced and restored alike.
 */
#include "game/states/ProgressTransfer.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "game/states/ProgressPackage.h"
#include "game/states/SavedRootKeys.h"
#include "platform/purchases/HmacReceiptSigner.h"
#include "platform/purchases/PurchaseReceipt.h"
#include "platform/storage/InMemoryPreferenceStore.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

std::vector<std::string> ProgressKeys() {
    std::vector<std::string> keys(SavedRootKeys.begin(), SavedRootKeys.end());
    keys.emplace_back(ProgressPackage::LedgerKey);
    return keys;
}

}  // namespace

ProgressTransfer::ProgressTransfer(platform::PreferenceStore& store,
                                   const platform::HmacReceiptSigner& signer)
    : store(store), signer(signer) {}

// Each receipt of the ledger ("owned": product to receipt, "pending": product and receipt)
// either keeps its payload under a new signature of this install, or, on the way out, is left
// out when this install's key does not sign it.
std::string ProgressTransfer::LedgerSignedWith(const std::string& ledger,
                                               bool keepOnlyVerified) const {
    Json root = Json::parse(ledger, nullptr, false);
    if (!root.is_object()) return ledger;
    // Returns the receipt text to keep, or nothing when the entry must be dropped. On export a
    // verified receipt passes unchanged; on import the payload stays and only the signature is
    // replaced.
    const auto resign = [&](const Json& receipt) -> std::optional<std::string> {
        if (!receipt.is_string()) return std::nullopt;
        const std::string text = receipt.get<std::string>();
        if (keepOnlyVerified) {
            if (!signer.Verify(text)) return std::nullopt;
            return text;
        }
        std::optional<platform::PurchaseReceipt> parsed = platform::PurchaseReceipt::Parse(text);
        if (!parsed) return std::nullopt;
        parsed->signature = signer.Sign(parsed->payload);
        return parsed->ToJson();
    };
    if (root.contains("owned") && root["owned"].is_object()) {
        Json owned = Json::object();
        for (const auto& [product, receipt] : root["owned"].items())
            if (const auto signedReceipt = resign(receipt)) owned[product] = *signedReceipt;
        root["owned"] = owned;
    }
    if (root.contains("pending") && root["pending"].is_array()) {
        Json pending = Json::array();
        // The entry is a copy, so its receipt can be replaced while its other members, and the
        // order of the pending list, are kept.
        for (Json entry : root["pending"]) {
            if (!entry.is_object() || !entry.contains("receipt")) continue;
            const auto signedReceipt = resign(entry["receipt"]);
            if (!signedReceipt) continue;
            entry["receipt"] = *signedReceipt;
            pending.push_back(entry);
        }
        root["pending"] = pending;
    }
    return root.dump();
}

std::string ProgressTransfer::Export(const std::string& signingKey,
                                     const std::string& savedAt) const {
    // The file is made from a copy whose ledger holds only what this install really sold.
    platform::InMemoryPreferenceStore copy;
    // Filtering happens on the copy, so exporting leaves the player's own store as it was.
    for (const std::string& key : ProgressKeys())
        if (const auto text = store.GetString(key))
            copy.SetString(
                key, key == ProgressPackage::LedgerKey ? LedgerSignedWith(*text, true) : *text);
    return ProgressPackage::Write(copy, signingKey, savedAt);
}

void ProgressTransfer::Import(const ProgressPackage& package) {
    // An absent key is recorded as null, not skipped. If there was no ledger before the import,
    // Undo finds null and deletes the imported one.
    Json previous = Json::object();
    for (const std::string& key : ProgressKeys()) {
        const auto text = store.GetString(key);
        previous[key] = text ? Json(*text) : Json(nullptr);
    }
    // Must be set before the loop below overwrites the roots it was collected from. A second
    // import replaces this copy, so only the latest one can be undone.
    store.SetString(PreviousKey, previous.dump());
    for (const std::string& key : ProgressKeys()) {
        const auto found = package.Roots().find(key);
        if (found == package.Roots().end())
            store.DeleteKey(key);
        else
            store.SetString(key, key == ProgressPackage::LedgerKey
                                     ? LedgerSignedWith(found->second, false)
                                     : found->second);
    }
    store.Save();
}

bool ProgressTransfer::CanUndo() const { return store.HasKey(PreviousKey); }

// Texts go back exactly as they were, the ledger included: its receipts were never re-signed in
// the copy, so no signing is needed.
bool ProgressTransfer::Undo() {
    const auto text = store.GetString(PreviousKey);
    if (!text) return false;
    const Json previous = Json::parse(*text, nullptr, false);
    if (!previous.is_object()) return false;
    for (const std::string& key : ProgressKeys()) {
        const auto found = previous.find(key);
        if (found == previous.end() || !found->is_string())
            store.DeleteKey(key);
        else
            store.SetString(key, found->get<std::string>());
    }
    // Removed only after the roots are back; from then on CanUndo is false and a second Undo
    // changes nothing.
    store.DeleteKey(PreviousKey);
    store.Save();
    return true;
}

}  // namespace game
