#pragma once

#include <string>

namespace platform {
class HmacReceiptSigner;
class PreferenceStore;
}  // namespace platform

namespace game {

class ProgressPackage;

// Moves a player's progress in and out of a preference store as a progress file
// (ProgressPackage). An import keeps the progress it replaces aside in the store, so the last
// import can be undone once; the purchase ledger travels with the progress, its receipts checked
// with this install's key on the way out and signed with this install's key on the way in (a
// receipt signed elsewhere would otherwise own nothing here), so what was bought is kept and
// what was granted is not granted again.
class ProgressTransfer final {
public:
    // Where the progress replaced by the last import waits for an undo.
    static constexpr const char* PreviousKey = "ProgressImport.previous";

    ProgressTransfer(platform::PreferenceStore& store, const platform::HmacReceiptSigner& signer);

    // The file's text; `savedAt` is written into it as when it was made.
    std::string Export(const std::string& signingKey, const std::string& savedAt) const;
    // Replaces every root of the progress with the package's (a root it lacks is deleted, so
    // the game makes it anew), keeping the replaced ones for Undo, and saves.
    void Import(const ProgressPackage& package);
    bool CanUndo() const;
    // Puts back the progress the last import replaced and forgets it; false when there is none.
    bool Undo();

private:
    std::string LedgerSignedWith(const std::string& ledger, bool keepOnlyVerified) const;

    platform::PreferenceStore& store;
    const platform::HmacReceiptSigner& signer;
};

}  // namespace game
