#include "game/data/DatabaseContainer.h"

#include "game/data/DatabaseLoadError.h"

namespace game {

namespace {

// Refuses what the JSON parser would take without complaint or could not survive: a NUL byte
// (the parser stops there and ignores the rest) and nesting deeper than MaxNesting.
void CheckShape(std::string_view text, const std::string& source) {
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '\0') {
            throw DatabaseLoadError(
                source, "", "",
                "a NUL byte at offset " + std::to_string(at) + "; a data file holds text only");
        }
        if (inText) {
            if (character == '\\') {
                ++at;
            } else if (character == '"') {
                inText = false;
            }
        } else if (character == '"') {
            inText = true;
        } else if (character == '[' || character == '{') {
            if (++depth > DatabaseContainer::MaxNesting) {
                throw DatabaseLoadError(source, "", "",
                                        "nesting deeper than " +
                                            std::to_string(DatabaseContainer::MaxNesting) +
                                            " levels at offset " + std::to_string(at));
            }
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
}

}  // namespace

DatabaseContainer DatabaseContainer::FromText(std::string_view text, std::string source) {
    CheckShape(text, source);
    try {
        return DatabaseContainer(source, nlohmann::ordered_json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        // The parser's message names the line and column, or the number that overflows.
        throw DatabaseLoadError(source, "", "", std::string("not valid JSON: ") + error.what());
    }
}

}  // namespace game
