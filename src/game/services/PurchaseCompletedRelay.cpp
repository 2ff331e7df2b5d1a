/*
 * Turns each purchase the manager reports as completed into a PurchasedProduct and raises it at
 * once to the relay's own listeners. The subscription made in the constructor drives this; the
 * price text is built from the catalogue's minor units, and only the receipt comes from the
 * product itself.
 */
#include "game/services/PurchaseCompletedRelay.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "game/store/IPurchaseInitiater.h"

namespace game {

namespace {

// Currencies whose amounts have no minor unit (ISO 4217 exponent 0); the others have cents.
constexpr std::array<std::string_view, 8> WholeUnitCurrencies = {"JPY", "KRW", "VND", "CLP",
                                                                 "ISK", "UGX", "PYG", "XOF"};

// With USD, 1999 gives "19.99" and 205 gives "2.05", as the cents are padded to two digits; with
// JPY, 500 stays "500".
std::string DecimalPrice(std::int64_t minorUnits, std::string_view currency) {
    if (std::find(WholeUnitCurrencies.begin(), WholeUnitCurrencies.end(), currency) !=
        WholeUnitCurrencies.end())
        return std::to_string(minorUnits);
    return fmt::format("{}.{:02}", minorUnits / 100, minorUnits % 100);
}

}  // namespace

PurchaseCompletedRelay::PurchaseCompletedRelay(IPurchaseInitiater& purchaseManager) {
    purchaseCompleted =
        purchaseManager.PurchaseCompleted.Subscribe([this](const platform::StoreProduct& product) {
            const platform::CatalogProduct& definition = product.definition;
            PurchaseCompleted.Raise(PurchasedProduct{
                .id = definition.id,
                .localizedPrice = DecimalPrice(definition.priceMinorUnits, definition.currencyCode),
                .isoCurrencyCode = definition.currencyCode,
                .receipt = product.receipt,
            });
        });
}

}  // namespace game
