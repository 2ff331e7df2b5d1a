#pragma once

#include <optional>
#include <string_view>

namespace platform {

// How a store product is sold: a consumable can be bought again and again, a one-time product
// is owned for good once bought, a subscription is owned while it runs.
enum class ProductKind { Consumable, NonConsumable, Subscription };

// "consumable", "one-time", "subscription"; none for any other text.
std::optional<ProductKind> ParseProductKind(std::string_view text);

}  // namespace platform
