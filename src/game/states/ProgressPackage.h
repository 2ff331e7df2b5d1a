#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
}

namespace game {

// Why a progress file cannot be used.
enum class ProgressFileProblem {
    NotAProgressFile,  // not the game's progress file at all, or cut short
    Damaged,           // its checksum does not match: bytes were lost or changed
    Changed,           // the checksum matches and the signature does not: edited, or foreign
    NewerVersion,      // made by a newer version of the game
};

// A progress file cannot be used; the message says why and where, in words for the player.
class ProgressPackageError : public std::runtime_error {
public:
    ProgressPackageError(ProgressFileProblem problem, const std::string& message)
        : std::runtime_error(message), problem(problem) {}
    ProgressFileProblem Problem() const { return problem; }

private:
    ProgressFileProblem problem;
};

// What a progress file holds, for the player to see before it replaces anything.
struct ProgressSummary {
    int planets = 0;
    int eras = 0;
    std::string coins = "0";     // the soft currency, as saved (decimal text)
    std::string crystals = "0";  // the hard currency
    std::string savedAt;         // when it was made, universal time "YYYY-MM-DDTHH:MM:SSZ"
};

// A player's whole progress as one file that moves to another device: the seven saved roots
// and the purchase ledger ("DesktopStore"), each as the text saved, in a JSON object with the
// format's name and version and when it was made, followed by a SHA-256 checksum of that object
// (damage) and its HMAC-SHA256 signature with the build's signing key (edits, other programs).
// Nothing in it is trusted before both match.
class ProgressPackage final {
public:
    static constexpr const char* FormatName = "hatchverse-progress";
    static constexpr int FormatVersion = 1;
    static constexpr const char* LedgerKey = "DesktopStore";
    // The build setting (resources/Settings.json, or HATCHVERSE_PROGRESS_SIGNING_KEY) holding
    // the key files are signed with: every copy of a build signs and checks with the same key.
    static constexpr const char* SigningKeySetting = "ProgressSigningKey";

    // The progress in `store` as a file's text. Roots the store does not hold are left out.
    static std::string Write(const platform::PreferenceStore& store, std::string_view signingKey,
                             const std::string& savedAt);
    // A file's text from its JSON object without checksum and signature (`body`): the object
    // followed by both, computed over `body` with `signingKey`.
    static std::string Seal(const std::string& body, std::string_view signingKey);
    // Checks and reads a file's text; throws ProgressPackageError saying what is wrong.
    static ProgressPackage Read(std::string_view text, std::string_view signingKey);

    // Saved key to saved text, for every root the file holds.
    const std::map<std::string, std::string>& Roots() const { return roots; }
    const ProgressSummary& Summary() const { return summary; }

private:
    std::map<std::string, std::string> roots;
    ProgressSummary summary;
};

}  // namespace game
