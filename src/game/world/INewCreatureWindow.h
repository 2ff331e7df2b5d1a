#pragma once

#include <functional>
#include <string>

#include "game/foundation/CurrencyValue.h"

namespace game {

class EraData;
class PlanetState;

// The announcements of a merge that made something new: the new-creature window and, after a
// merge that opened an era, the new-era window.
class INewCreatureWindow {
public:
    virtual ~INewCreatureWindow() = default;

    // A creature never seen on the planet, of `eraData`. `reward` has already been credited and
    // saved by the planet; the window only shows it flying to the balance. `closed` is called
    // once when the window closes by any path (it may be empty).
    virtual void ShowNewUnitWindow(const std::string& newUnitDataId, const EraData& eraData,
                                   const CurrencyValue& reward, std::function<void()> closed) = 0;
    // The planet opened an era: the last of `planetState`'s era states.
    virtual void ShowNewEraWindow(const PlanetState& planetState) = 0;
};

}  // namespace game
