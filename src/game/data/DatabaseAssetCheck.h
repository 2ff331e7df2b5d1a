#pragma once

#include <string>

namespace engine {
class Resources;
}

namespace game {

class Database;

// Refuses, at load, data that names what the game's resources do not have: a sprite that is
// not defined, a sound clip no resources/Sounds/*.json defines, or a text key missing from any
// shipped language.
// Without this a content mistake would show up only when the record is first drawn or played.
class DatabaseAssetCheck final {
public:
    // Throws DatabaseLoadError naming the data file, the record and the missing name.
    static void Check(const Database& database, engine::Resources& resources,
                      const std::string& dataFile);
};

}  // namespace game
