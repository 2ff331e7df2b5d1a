#pragma once

#include <string>
#include <vector>

namespace game {

class Database;

// The ids that authored records name (eras, creatures, currencies, missions, tutorial branches),
// collected while the database is built and checked once it is complete, so that a broken
// reference stops the start with the field that holds it instead of failing mid-game.
class PendingReferences final {
public:
    enum class Kind { Era, Unit, Currency, Mission, TutorialBranch };

    void Require(Kind kind, std::string id, std::string pointer, std::string record);
    // Throws DatabaseLoadError for the first reference that `database` does not hold.
    void Check(const Database& database, const std::string& file) const;

private:
    struct Reference {
        Kind kind;
        std::string id;
        std::string pointer;
        std::string record;
    };

    std::vector<Reference> references;
};

}  // namespace game
