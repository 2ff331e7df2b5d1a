/*
 * Reads a store's products from JSON, all or nothing: the first entry to fail a check throws
 * ProductCatalogError and no catalogue is made. Load hands the file's text to Parse, which runs
 * ReadProduct on one entry after another and checks the ids across them. Each entry's JSON pointer
 * is passed down, so an error can name the exact field.
 */
#include "platform/purchases/ProductCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace platform {

namespace {

// Being noreturn, it lets callers use a checked value right after the check. A missing price in
// the second entry of "text" reads "text: /products/1/price: expected a whole number".
[[noreturn]] void Fail(const std::string& origin, const std::string& pointer,
                       const std::string& why) {
    throw ProductCatalogError(origin + ": " + pointer + ": " + why);
}

CatalogProduct ReadProduct(const nlohmann::json& entry, const std::string& origin,
                           const std::string& pointer) {
    if (!entry.is_object()) Fail(origin, pointer, "expected an object");
    auto text = [&](const char* key) {
        const auto found = entry.find(key);
        if (found == entry.end() || !found->is_string() || found->get<std::string>().empty())
            Fail(origin, pointer + "/" + key, "expected a text");
        return found->get<std::string>();
    };
    // An optional number left out reads as 0, but one that is present must pass the same check, so
    // -1 and 2.5 are refused either way.
    auto number = [&](const char* key, bool required) -> std::int64_t {
        const auto found = entry.find(key);
        if (found == entry.end()) {
            if (required) Fail(origin, pointer + "/" + key, "expected a whole number");
            return 0;
        }
        if (!found->is_number_integer() || found->get<std::int64_t>() < 0)
            Fail(origin, pointer + "/" + key, "expected a whole number of zero or more");
        return found->get<std::int64_t>();
    };
    CatalogProduct product;
    product.id = text("id");
    const std::string kind = text("kind");
    const std::optional<ProductKind> parsedKind = ParseProductKind(kind);
    if (!parsedKind)
        Fail(origin, pointer + "/kind",
             "'" + kind + "' is none of consumable, one-time, subscription");
    product.kind = *parsedKind;
    product.priceMinorUnits = number("price", true);
    product.currencyCode = text("currency");
    if (product.currencyCode.size() != 3)
        Fail(origin, pointer + "/currency", "expected an ISO 4217 code of three letters");
    product.subscriptionPeriodDays = static_cast<int>(number("periodDays", false));
    product.freeTrialDays = static_cast<int>(number("freeTrialDays", false));
    // A missing periodDays has become 0 by now and is caught here too; a period of 0 would make a
    // subscription expire at the moment it is bought.
    if (product.kind == ProductKind::Subscription && product.subscriptionPeriodDays <= 0)
        Fail(origin, pointer + "/periodDays", "a subscription needs a period of days");
    return product;
}

}  // namespace

ProductCatalog ProductCatalog::Load(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw ProductCatalogError(file.string() + ": cannot be opened");
    std::stringstream text;
    text << input.rdbuf();
    return Parse(text.str(), file.string());
}

ProductCatalog ProductCatalog::Parse(const std::string& text, const std::string& origin) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) Fail(origin, "", "not JSON");
    // On a root that is not an object, find returns end(), so a bare list gets this error as well.
    const auto list = root.find("products");
    if (list == root.end() || !list->is_array()) Fail(origin, "/products", "expected a list");
    std::vector<CatalogProduct> products;
    std::set<std::string> ids;
    for (std::size_t index = 0; index < list->size(); ++index) {
        const std::string pointer = "/products/" + std::to_string(index);
        CatalogProduct product = ReadProduct((*list)[index], origin, pointer);
        // insert reports false for an id already seen, which keeps Find from having two
        // candidates.
        if (!ids.insert(product.id).second)
            Fail(origin, pointer + "/id", "'" + product.id + "' is listed twice");
        products.push_back(std::move(product));
    }
    return ProductCatalog(std::move(products));
}

// The pointer leads into the catalogue's own list, so it must not be used after the catalogue is
// gone.
const CatalogProduct* ProductCatalog::Find(const std::string& id) const {
    for (const CatalogProduct& product : products)
        if (product.id == id) return &product;
    return nullptr;
}

}  // namespace platform
