/*
 * Finds and adds entries in the progress tree, prunes those the database does not know, and
 * converts the clock offset between its runtime value and its saved text. Lookups scan the lists
 * and give pointers to objects held by unique_ptr, so a growing list does not move them. Write
 * refreshes the offset text before the members go out, and Read parses it once they are in.
 */
#include "game/states/GameStates.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/data/Database.h"
#include "game/data/ErasData.h"
#include "game/data/PlanetData.h"
#include "game/states/StatesJson.h"

namespace game {

OfferState* GameStates::FindOfferState(const Guid& dataId) const {
    const auto found = std::find_if(_offerStates.begin(), _offerStates.end(),
                                    [&](const auto& offer) { return offer->DataId() == dataId; });
    return found == _offerStates.end() ? nullptr : found->get();
}

PlanetState& GameStates::AddPlanetState(const PlanetData& planetData, const ErasData&,
                                        DateTime time) {
    return AddPlanetState(planetData.Id(), planetData.StartEraId(), time);
}

PlanetState& GameStates::AddPlanetState(const std::string& planetDataId,
                                        const std::string& startEraId, DateTime time) {
    auto planet = std::make_unique<PlanetState>(planetDataId);
    // The start era exists before the planet joins the list, so the new planet has an era from the
    // outset.
    planet->AddEraState(startEraId).SetLastSpawnEggDateTime(time);
    _planetStates.push_back(std::move(planet));
    return *_planetStates.back();
}

PlanetState* GameStates::GetPlanetState(const std::string& planetDataId) const {
    const auto found =
        std::find_if(_planetStates.begin(), _planetStates.end(),
                     [&](const auto& planet) { return planet->DataId() == planetDataId; });
    return found == _planetStates.end() ? nullptr : found->get();
}

BoosterState& GameStates::GetBoosterState(BoosterTypes type) {
    if (BoosterState* state = _boosterStatesDictionary.TryGetValue(type)) return *state;
    return _boosterStatesDictionary.Add(type, BoosterState());
}

// Works from the planets inward: unknown planets go first, the rest then prune their own contents,
// and a planet emptied by that goes next. The selection is checked only afterwards, because either
// removal can take the selected planet.
std::vector<std::string> GameStates::LeaveOutUnknownIds(const Database& database) {
    std::vector<std::string> leftOut;
    std::erase_if(_planetStates, [&](const std::unique_ptr<PlanetState>& planet) {
        if (database.PlanetsData().GetPlanetIndex(planet->DataId()) >= 0) return false;
        leftOut.push_back("the planet \"" + planet->DataId() + "\"");
        return true;
    });
    for (const auto& planet : _planetStates) planet->LeaveOutUnknownIds(database, leftOut);
    std::erase_if(_planetStates, [&](const std::unique_ptr<PlanetState>& planet) {
        if (!planet->EraStates().empty()) return false;
        leftOut.push_back("the planet \"" + planet->DataId() + "\", which has no era left");
        return true;
    });
    // A selected planet the data no longer has, or one the player does not own: the first
    // owned planet is shown instead, and the rest of the progress stays.
    if (SelectedPlanetState() == nullptr && !_planetStates.empty()) {
        // The message quotes the old id, so it is built before the id is replaced. A planet still
        // in the data but removed above for having no era is reported as not among the player's
        // planets. With no planets left, the selection stays as it was.
        leftOut.push_back("the selected planet \"" + _selectedPlanetDataId + "\"" +
                          (database.PlanetsData().GetPlanetIndex(_selectedPlanetDataId) < 0
                               ? " (no longer in the game)"
                               : " (not among the player's planets)"));
        _selectedPlanetDataId = _planetStates.front()->DataId();
    }
    for (const std::string& key :
         _currencyStates.LeaveOutUnknownCurrencies(database.CurrencyDatas()))
        leftOut.push_back("the currency \"" + key + "\"");
    const auto& offers = database.OffersData().OfferDatas();
    std::erase_if(_offerStates, [&](const std::unique_ptr<OfferState>& offer) {
        if (std::any_of(offers.begin(), offers.end(),
                        [&](const auto& data) { return data->Id() == offer->DataId(); }))
            return false;
        leftOut.push_back("the offer " + offer->DataId().ToString());
        return true;
    });
    // An enum with int as its underlying type can hold any integer, so a key is checked against
    // the listed types.
    const auto isBoosterType = [](BoosterTypes type) {
        return std::find(AllBoosterTypes.begin(), AllBoosterTypes.end(), type) !=
               AllBoosterTypes.end();
    };
    for (const BoosterTypes type : _boosterStatesDictionary.RemoveKeysUnless(isBoosterType))
        leftOut.push_back("the booster type " + std::to_string(static_cast<int>(type)));
    return leftOut;
}

namespace {

// "+09:00", "-03:30", "+00:00": whole minutes east of universal time.
std::string FormatUtcOffset(TimeSpan offset) {
    // The division drops any part of a minute, so an offset of -30 seconds becomes 0 and prints as
    // "+00:00".
    const std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign is split off first so that both fields come out positive: -210 minutes gives 210,
    // then 3 and 30, printed as "-03:30".
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

// None for any other text; offsets lie within a day either way.
std::optional<TimeSpan> ParseUtcOffset(const std::string& text) {
    // The size test comes first, as the fixed positions below are valid only in a text of six
    // characters.
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return {};
    for (const std::size_t digit : {1, 2, 4, 5})
        if (text[digit] < '0' || text[digit] > '9') return {};
    const int hours = (text[1] - '0') * 10 + (text[2] - '0');
    const int minutes = (text[4] - '0') * 10 + (text[5] - '0');
    // Accepts up to 23:59 either way; "+24:00" and "+09:60" give none.
    if (hours > 23 || minutes > 59) return {};
    const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + minutes);
    // The sign applies to hours and minutes together: "-03:30" is 210 minutes taken from zero, not
    // -3 hours plus 30 minutes.
    return text[0] == '-' ? TimeSpan::Zero() - offset : offset;
}

}  // namespace

void GameStates::Write(JsonWriter& writer) {
    // The text is derived afresh from clockUtcOffset on each write, so SetClockUtcOffset need not
    // touch it, and a text that Read could not parse is not written back.
    _lastIngameTimeUtcOffset = clockUtcOffset ? FormatUtcOffset(*clockUtcOffset) : "";
    WriteMembers(writer, *this);
}

void GameStates::Read(const JsonNode& node) {
    ReadMembers(node, *this);
    // Must follow ReadMembers, which fills the text. A text that does not parse also clears any
    // offset held before.
    clockUtcOffset = ParseUtcOffset(_lastIngameTimeUtcOffset);
    // An empty text just means no offset was saved, so only a text that is present but malformed
    // is logged.
    if (!clockUtcOffset && !_lastIngameTimeUtcOffset.empty())
        spdlog::warn(
            "The saved clock's offset \"{}\" is not an offset like +09:00; the clock is "
            "read in today's offset",
            _lastIngameTimeUtcOffset);
}

// Matches the whole id exactly. Ask this before RecordGrantedPurchase, which appends without
// looking for duplicates.
bool GameStates::WasPurchaseGranted(const std::string& transactionId) const {
    return std::find(_grantedPurchases.begin(), _grantedPurchases.end(), transactionId) !=
           _grantedPurchases.end();
}

}  // namespace game
