#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/purchases/CatalogProduct.h"

namespace platform {

// The catalogue cannot be read; the message names the file (or "text") and the JSON pointer.
class ProductCatalogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The products a store sells, read from resources/Store/Products.json:
// {"products": [{"id": "vip", "kind": "subscription", "price": 299, "currency": "USD",
//   "periodDays": 7, "freeTrialDays": 3}, ...]}. Ids are unique; prices are whole minor units.
class ProductCatalog final {
public:
    static ProductCatalog Load(const std::filesystem::path& file);
    // `origin` names the text in errors.
    static ProductCatalog Parse(const std::string& text, const std::string& origin);

    const std::vector<CatalogProduct>& Products() const { return products; }
    const CatalogProduct* Find(const std::string& id) const;  // none for an unknown id

private:
    explicit ProductCatalog(std::vector<CatalogProduct> products) : products(std::move(products)) {}

    std::vector<CatalogProduct> products;
};

}  // namespace platform
