/*
 * Turns stored progress into one signed JSON text and back. Write collects the saved texts into a
 * body and Seal appends a checksum and a signature computed over that body. Read takes both off
 * again, recomputes them over what remains, and only then looks at the version and the roots. The
 * summary is worked out from the roots on reading and is not stored in the file.
 */
#include "game/states/ProgressPackage.h"

#include <nlohmann/json.hpp>

#include "game/states/SavedRootKeys.h"
#include "platform/purchases/Sha256.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Writes each byte as two lowercase digits, high half first: 0xAF becomes "af". Read compares this
// text exactly, so changing the letter case would make existing files fail their checksum.
std::string Hex(const platform::Sha256::Digest& digest) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0F];
    }
    return text;
}

// Compared in full, so the time taken tells nothing of where two signatures differ.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned difference = 0;
    // Each differing character leaves bits set in the accumulator, and OR never clears them, so it
    // ends at zero only when all characters match.
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned>(a[i] ^ b[i]);
    return difference == 0;
}

// The keys a progress file may carry, and no other.
bool IsProgressKey(const std::string& key) {
    // The ledger is tested by itself because SavedRootKeys is joined with it wherever both are
    // needed.
    if (key == ProgressPackage::LedgerKey) return true;
    for (const char* root : SavedRootKeys)
        if (key == root) return true;
    return false;
}

// Looks a currency up in a dictionary saved as two parallel arrays: with _keys ["Soft", "Hard"],
// the amount for "Hard" is at _values[1]. The loop stops at the shorter array, and a currency that
// is not found gives "0". The amount stays decimal text, so a large number loses no digits.
std::string DecimalAt(const Json& currencies, const std::string& name) {
    const Json& dictionary = currencies.value("_currencyDictionary", Json::object());
    const Json keys = dictionary.value("_keys", Json::array());
    const Json values = dictionary.value("_values", Json::array());
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        if (keys[i] != name || !values[i].is_object()) continue;
        const Json value = values[i].value("_value", Json::object());
        if (value.is_object() && value.contains("_valueStr") && value["_valueStr"].is_string())
            return value["_valueStr"].get<std::string>();
    }
    return "0";
}

ProgressSummary Summarize(const std::map<std::string, std::string>& roots, std::string savedAt) {
    ProgressSummary summary;
    summary.savedAt = std::move(savedAt);
    const auto game = roots.find("GameStates");
    if (game == roots.end()) return summary;
    // With exceptions turned off, a failed parse yields a discarded value, which is not an object,
    // so the summary keeps its zero counts.
    const Json states = Json::parse(game->second, nullptr, false);
    if (!states.is_object()) return summary;
    const Json planets = states.value("_planetStates", Json::array());
    if (planets.is_array()) {
        summary.planets = static_cast<int>(planets.size());
        // Eras are added up over all planets: two planets with 3 and 2 eras give planets = 2 and
        // eras = 5.
        for (const Json& planet : planets)
            if (planet.is_object() && planet.contains("_eraStates") &&
                planet["_eraStates"].is_array())
                summary.eras += static_cast<int>(planet["_eraStates"].size());
    }
    const Json currencies = states.value("_currencyStates", Json::object());
    if (currencies.is_object()) {
        summary.coins = DecimalAt(currencies, "Soft");
        summary.crystals = DecimalAt(currencies, "Hard");
    }
    return summary;
}

}  // namespace

std::string ProgressPackage::Write(const platform::PreferenceStore& store,
                                   std::string_view signingKey, const std::string& savedAt) {
    Json body;
    body["format"] = FormatName;
    body["version"] = FormatVersion;
    body["savedAt"] = savedAt;
    body["roots"] = Json::object();
    // Each root goes in as a JSON string, not as nested JSON, so reading returns exactly the text
    // that was stored.
    for (const char* key : SavedRootKeys)
        if (const auto text = store.GetString(key)) body["roots"][key] = *text;
    if (const auto ledger = store.GetString(LedgerKey)) body["roots"][LedgerKey] = *ledger;
    return Seal(body.dump(), signingKey);
}

std::string ProgressPackage::Seal(const std::string& body, std::string_view signingKey) {
    // Parsing and dumping again brings the body to the same compact form that Read recomputes. The
    // ordered JSON type keeps members in their written order; a sorting type on one side only
    // would change the signed text.
    Json file = Json::parse(body);
    const std::string signedText = file.dump();
    // Both values are computed from signedText, taken before either member is added, so neither
    // covers itself or the other.
    file["checksum"] = Hex(platform::Sha256::Hash(signedText));
    file["signature"] = Hex(platform::Sha256::Hmac(signingKey, signedText));
    return file.dump() + "\n";
}

ProgressPackage ProgressPackage::Read(std::string_view text, std::string_view signingKey) {
    Json file = Json::parse(text, nullptr, false);
    if (!file.is_object() || file.value("format", "") != FormatName)
        throw ProgressPackageError(ProgressFileProblem::NotAProgressFile,
                                   "This is not a Hatchverse progress file, or it is cut short");
    const auto checksum = file.find("checksum");
    const auto signature = file.find("signature");
    if (checksum == file.end() || !checksum->is_string() || signature == file.end() ||
        !signature->is_string())
        throw ProgressPackageError(ProgressFileProblem::Damaged,
                                   "The progress file is damaged: its checksum is missing");
    // Copied out before the erasing below, which invalidates the iterators.
    const std::string givenChecksum = checksum->get<std::string>();
    const std::string givenSignature = signature->get<std::string>();
    // What remains after both are removed must dump to the text Seal signed. Since the text is
    // dumped anew, the final newline Seal adds has no effect on the result.
    file.erase("checksum");
    file.erase("signature");
    const std::string signedText = file.dump();
    // The checksum comes first so that the two problems stay apart: lost bytes would also break
    // the signature, and checking that first would report them as Changed.
    if (!SameText(Hex(platform::Sha256::Hash(signedText)), givenChecksum))
        throw ProgressPackageError(ProgressFileProblem::Damaged,
                                   "The progress file is damaged: its checksum does not match");
    if (!SameText(Hex(platform::Sha256::Hmac(signingKey, signedText)), givenSignature))
        throw ProgressPackageError(
            ProgressFileProblem::Changed,
            "The progress file was changed after it was saved, or another program made it");
    // A missing member becomes null here, which fails the integer test. With FormatVersion 1,
    // version 0 is refused as unknown, 1 is read and 2 is reported as newer.
    const Json& version = file["version"];
    if (!version.is_number_integer() || version.get<long long>() < 1)
        throw ProgressPackageError(ProgressFileProblem::NotAProgressFile,
                                   "The progress file has no version this game knows");
    if (version.get<long long>() > FormatVersion)
        throw ProgressPackageError(ProgressFileProblem::NewerVersion,
                                   "The progress file was made by a newer version of the game");
    const Json& roots = file["roots"];
    if (!roots.is_object() || !roots.contains("GameStates"))
        throw ProgressPackageError(ProgressFileProblem::NotAProgressFile,
                                   "The progress file holds no game");
    ProgressPackage package;
    // One unknown key, non-string value or text that is not valid JSON refuses the whole file, so
    // a package is never returned with some of its entries skipped.
    for (const auto& [key, value] : roots.items()) {
        if (!IsProgressKey(key) || !value.is_string() ||
            !Json::accept(value.get_ref<const std::string&>()))
            throw ProgressPackageError(
                ProgressFileProblem::NotAProgressFile,
                "The progress file holds an entry \"" + key + "\" this game cannot read");
        package.roots[key] = value.get<std::string>();
    }
    // The time is only shown to the player, so a missing or non-string value becomes empty text
    // and does not refuse the file.
    const Json& savedAt = file["savedAt"];
    package.summary =
        Summarize(package.roots, savedAt.is_string() ? savedAt.get<std::string>() : "");
    return package;
}

}  // namespace game
