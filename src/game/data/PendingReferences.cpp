/*
 * Collects ids that records use to point at other records, then looks each one up in a database.
 * Require only stores the id with its kind and origin, so a record may name another that is loaded
 * later. Check must therefore run once the database holds all its records.
 */
#include "game/data/PendingReferences.h"

#include <algorithm>

#include "game/data/Database.h"
#include "game/data/DatabaseLoadError.h"

namespace game {

namespace {

bool Holds(const Database& database, PendingReferences::Kind kind, const std::string& id) {
    switch (kind) {
        case PendingReferences::Kind::Era:
            return database.ErasData().ContainsEraData(id);
        case PendingReferences::Kind::Unit:
            return database.UnitsData().ContainsUnitData(id);
        case PendingReferences::Kind::Currency:
            return database.CurrencyDatas().ContainsCurrencyData(id);
        case PendingReferences::Kind::Mission:
            return database.MissionsData().TryGetData(id) != nullptr;
        case PendingReferences::Kind::TutorialBranch: {
            // Branches are known by their GUID, whatever the case of its hex digits.
            Guid wanted;
            // Text that is no GUID cannot name a branch, so it counts as not held.
            if (!Guid::TryParse(id, wanted)) return false;
            const auto& branches = database.TutorialData().TutorialBranchDatas();
            return std::any_of(branches.begin(), branches.end(),
                               [&wanted](const TutorialBranchData& branch) {
                                   Guid guid;
                                   // A branch whose own id does not parse matches nothing.
                                   return Guid::TryParse(branch.Id(), guid) && guid == wanted;
                               });
        }
    }
    // Reached only by a kind without a case above, which then counts as not held.
    return false;
}

// Completes the message built in Check, as in: "x" is not an era of /ErasData/EraDatas.
const char* Where(PendingReferences::Kind kind) {
    switch (kind) {
        case PendingReferences::Kind::Era:
            return "an era of /ErasData/EraDatas";
        case PendingReferences::Kind::Unit:
            return "a creature of /UnitsData/UnitDatas";
        case PendingReferences::Kind::Currency:
            return "a currency of /CurrenciesData/CurrencyDatas";
        case PendingReferences::Kind::Mission:
            return "a mission of /MissionsData/MissionDatas";
        case PendingReferences::Kind::TutorialBranch:
            return "a branch of /TutorialData/TutorialBranchDatas";
    }
    return "a record";
}

}  // namespace

void PendingReferences::Require(Kind kind, std::string id, std::string pointer,
                                std::string record) {
    references.push_back(Reference{kind, std::move(id), std::move(pointer), std::move(record)});
}

// Goes through the references in the order they were required and throws at the first one not
// held, so later ones go unreported. With no references it does nothing. The list is kept, so a
// second call checks the same ones again.
void PendingReferences::Check(const Database& database, const std::string& file) const {
    for (const Reference& reference : references) {
        if (Holds(database, reference.kind, reference.id)) continue;
        throw DatabaseLoadError(file, reference.pointer, reference.record,
                                "\"" + reference.id + "\" is not " + Where(reference.kind));
    }
}

}  // namespace game
