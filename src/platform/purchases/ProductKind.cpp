/*
 * Turns the text of a product's kind into its enum value by exact, case-sensitive comparison, so
 * "Consumable" gives none.
 */
#include "platform/purchases/ProductKind.h"

namespace platform {

std::optional<ProductKind> ParseProductKind(std::string_view text) {
    if (text == "consumable") return ProductKind::Consumable;
    if (text == "one-time") return ProductKind::NonConsumable;
    if (text == "subscription") return ProductKind::Subscription;
    return std::nullopt;
}

}  // namespace platform
