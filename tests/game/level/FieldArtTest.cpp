/*
 * Cross-checks shipped JSON resources: the emoji of creature sprites, the level sprites, and the
 * scenery file of the backgrounds named in the database. The test first collects the creature
 * emoji and the distinct background names, then looks up the sprites placed in those sceneries. It
 * reads the real files, so a database era with a new background is tested without editing the
 * code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

nlohmann::json ReadResource(const std::string& path) {
    std::ifstream file(std::filesystem::path(HATCHVERSE_RESOURCES_DIR) / path);
    return nlohmann::json::parse(file);
}

// Every era has its own scenery, and no decoration looks like a creature the player could try
// to drag.
TEST(FieldArtTest, EveryEraHasSceneryWhoseDecorationsAreNoCreature) {
    std::set<std::string> creatureEmoji;
    const nlohmann::json creatures = ReadResource("Sprites/Creatures.json");
    // items() refers to the document it iterates, so the parsed file is held in a named variable;
    // a temporary could be gone before the loop body runs.
    for (const auto& [name, sprite] : creatures["sprites"].items())
        if (sprite.contains("emoji")) creatureEmoji.insert(sprite["emoji"].get<std::string>());
    const nlohmann::json levelSprites = ReadResource("Sprites/Level.json")["sprites"];
    std::set<std::string> backgrounds;
    const nlohmann::json database = ReadResource("Database.json");
    for (const auto& era : database["ErasData"]["EraDatas"])
        backgrounds.insert(era["Background"].get<std::string>());
    ASSERT_FALSE(backgrounds.empty());
    for (const std::string& background : backgrounds) {
        const nlohmann::json scenery = ReadResource("Level/Backgrounds/" + background + ".json");
        int decorations = 0;
        for (const auto& child : scenery["root"]["children"]) {
            const std::string sprite = child["components"][0]["sprite"];
            ASSERT_TRUE(levelSprites.contains(sprite)) << background << ": " << sprite;
            // Sprites without an emoji are skipped and do not count towards the minimum of three.
            if (!levelSprites[sprite].contains("emoji")) continue;
            ++decorations;
            EXPECT_FALSE(creatureEmoji.contains(levelSprites[sprite]["emoji"].get<std::string>()))
                << background << " decorates with a creature: " << sprite;
        }
        EXPECT_GE(decorations, 3) << background;
    }
}

}  // namespace
