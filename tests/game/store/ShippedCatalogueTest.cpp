/*
 * Loads the shipped store catalogue and the shipped database JSON and requires that the catalogue
 * can find every product id the database uses. An id that fails is printed with the failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/purchases/ProductCatalog.h"

namespace {

// Every product id the authored data names (packs, offers), found anywhere in the tree.
void CollectProductIds(const nlohmann::json& node, std::vector<std::string>& ids) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "ProductId" && value.is_string() && !value.get<std::string>().empty())
                ids.push_back(value.get<std::string>());
            // Descends into every value, the one under "ProductId" included. A value that is
            // neither object nor array matches no branch and ends the recursion.
            CollectProductIds(value, ids);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectProductIds(value, ids);
    }
}

TEST(ShippedCatalogueTest, TheStoreSellsEveryProductTheDataNames) {
    const std::filesystem::path resources = HATCHVERSE_RESOURCES_DIR;
    const auto catalogue = platform::ProductCatalog::Load(resources / "Store" / "Products.json");
    std::ifstream database(resources / "Database.json");
    std::vector<std::string> ids;
    CollectProductIds(nlohmann::json::parse(database), ids);
    // With no ids the loop below would pass without having checked anything.
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) EXPECT_NE(catalogue.Find(id), nullptr) << id;
}

}  // namespace
