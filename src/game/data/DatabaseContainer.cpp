#include "game/data/DatabaseContainer.h"

#include "game/data/DatabaseLoadError.h"

namespace game {

DatabaseContainer DatabaseContainer::FromText(std::string_view text, std::string source) {
    try {
        return DatabaseContainer(source, nlohmann::ordered_json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        // The parser's message names the line and column, or the number that overflows.
        throw DatabaseLoadError(source, "", "", std::string("not valid JSON: ") + error.what());
    }
}

}  // namespace game
