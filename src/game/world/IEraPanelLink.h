#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace game {

// What a planet needs of the era panel below the field: the flight of a new creature to the
// button of the era that holds it, and whether the roulette window covers the field.
class IEraPanelLink {
public:
    virtual ~IEraPanelLink() = default;

    engine::Event<> RouletteWindowShowed;
    engine::Event<> RouletteWindowHide;

    // `from`: where the creature was made, a world point of the field (none: the field's
    // middle).
    virtual void PlayUnitAnimation(const std::string& unitDataId,
                                   std::optional<engine::Vector2> from, int eraIndex) = 0;
};

}  // namespace game
