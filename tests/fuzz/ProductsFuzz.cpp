// Reads the input as the product catalogue (Store/Products.json): it either becomes a catalogue
// whose prices the store can write in every shipped language, or is refused with its error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/purchases/PriceFormatter.h"
#include "platform/purchases/ProductCatalog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const platform::ProductCatalog catalogue = platform::ProductCatalog::Parse(
            std::string(fuzz_support::Text(data, size)), "Products.json");
        for (const platform::CatalogProduct& product : catalogue.Products())
            for (const char* language : {"en", "de", "ja", "ru", "pt-BR"})
                platform::PriceFormatter::Format(product.priceMinorUnits, product.currencyCode,
                                                 language);
    } catch (const platform::ProductCatalogError&) {
    }
    return 0;
}
