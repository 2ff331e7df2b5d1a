/*
 * Compares the prices and incomes printed by the Python pacing simulator with those the game's
 * formulas give for the same resources directory. The test runs the script as a child process,
 * parses its output as JSON and loads the database through DatabaseFactory. It then finds each
 * printed planet by id and recomputes its rows. It needs python3 on the search path.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/Database.h"
#include "game/data/DatabaseFactory.h"
#include "game/data/PlanetData.h"
#include "game/data/PlanetsData.h"
#include "game/economy/FormulaUtils.h"

namespace {

// What a command prints, and whether it ran to a clean end.
std::string Output(const std::string& command, bool& succeeded) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    // `succeeded` is left untouched on this path, so the caller must start it as false.
    if (pipe == nullptr) return text;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe))
        text.append(buffer.data(), read);
    // pclose waits for the command and returns its status, which is 0 only for a normal exit with
    // code 0.
    succeeded = pclose(pipe) == 0;
    return text;
}

// The designers' pacing simulator plays with the game's own prices and incomes: for every
// shipped planet and a spread of creatures and purchase counts, its numbers are the formulas'.
TEST(PacingSimFormulasTest, TheSimulatorsPricesAndIncomesAreTheGames) {
    const std::string resources = HATCHVERSE_RESOURCES_DIR;
    bool succeeded = false;
    const std::string printed =
        Output("python3 " + std::string(HATCHVERSE_TESTS_DIR) + "/../tools/pacing_sim.py " +
                   resources + "/Database.json --formulas",
               succeeded);
    ASSERT_TRUE(succeeded) << printed;
    const nlohmann::json planets = nlohmann::json::parse(printed);
    const std::unique_ptr<game::Database> database = game::DatabaseFactory(resources).Construct();
    // The loop walks the printed planets, so without this check one missing from the output would
    // go unnoticed.
    ASSERT_EQ(planets.size(), database->PlanetsData().PlanetDatas().size());
    for (const nlohmann::json& planet : planets) {
        const game::PlanetData& data =
            database->PlanetsData().GetData(planet.at("id").get<std::string>());
        SCOPED_TRACE(data.Id());
        // An empty list would pass without comparing a single price.
        ASSERT_FALSE(planet.at("softPrices").empty());
        for (const nlohmann::json& row : planet.at("softPrices")) {
            const int index = row.at(0).get<int>();
            const int bought = row.at(1).get<int>();
            // A row holds index, purchase count and price. Prices are compared as text, so every
            // digit of a big number must match.
            EXPECT_EQ(
                game::FormulaUtils::GetUnitSoftPrice(index, bought, data.UnitPriceModificator(),
                                                     data.UnitBuyPriceIncreaseModificator())
                    .Value.ToString(),
                row.at(2).get<std::string>())
                << "creature " << index << " bought " << bought << " times";
        }
        for (const nlohmann::json& row : planet.at("incomes")) {
            const int index = row.at(0).get<int>();
            EXPECT_EQ(
                game::FormulaUtils::GetIncomeValue(index, data.UnitIncomeModificator()).ToString(),
                row.at(1).get<std::string>())
                << "income of creature " << index;
        }
    }
}

}  // namespace
