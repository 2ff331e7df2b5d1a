#pragma once

#include <optional>
#include <string>

namespace platform {

class PreferenceStore;

// The key the desktop store signs and checks its receipts with. Nothing shipped holds it: a
// development run may give one in the environment (HATCHVERSE_DESKTOP_STORE_RECEIPT_KEY), and
// otherwise each install makes its own random key on its first start and keeps it in the
// preference store, so a receipt written by hand or copied from another install is refused.
class InstallReceiptKey final {
public:
    static constexpr const char* StoreKey = "DesktopStore.receiptKey";
    static constexpr const char* EnvironmentVariable = "HATCHVERSE_DESKTOP_STORE_RECEIPT_KEY";

    // `fromEnvironment` wins when given and not empty; else the install's key, made (and saved)
    // when the store holds none yet.
    static std::string Obtain(PreferenceStore& store,
                              const std::optional<std::string>& fromEnvironment);
};

}  // namespace platform
