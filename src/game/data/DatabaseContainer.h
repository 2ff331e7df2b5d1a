#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

// The authored data asset as loaded: its JSON document and where it came from (the file path,
// or a name for data made in memory), so that every conversion error can name the file.
class DatabaseContainer final {
public:
    DatabaseContainer(std::string source, nlohmann::ordered_json document)
        : source(std::move(source)), document(std::move(document)) {}

    static constexpr int MaxNesting = 64;

    // Parses JSON text; throws DatabaseLoadError naming the line and column of a syntax error,
    // a number no field can hold (1e999), a NUL byte or nesting deeper than MaxNesting.
    static DatabaseContainer FromText(std::string_view text, std::string source);

    const std::string& Source() const { return source; }
    const nlohmann::ordered_json& Document() const { return document; }

private:
    std::string source;
    nlohmann::ordered_json document;
};

}  // namespace game
