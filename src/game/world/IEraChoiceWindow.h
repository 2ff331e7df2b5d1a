#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

class EraData;

// The dialog in which the player chooses which of several next eras to open. It cannot be
// cancelled: it closes only with a choice, which it hands to `chosen` before closing.
class IEraChoiceWindow {
public:
    virtual ~IEraChoiceWindow() = default;

    // `eras` is never empty and stays valid for the whole run (database records).
    virtual void ShowSelectEraWindow(const std::vector<const EraData*>& eras,
                                     std::function<void(const std::string& eraId)> chosen) = 0;
};

}  // namespace game
