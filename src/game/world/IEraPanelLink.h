#pragma once

#include <string>

#include "engine/core/Event.h"

namespace game {

// What a planet needs of the era panel below the field: the flight of a new creature to the
// button of the era that holds it, and whether the roulette window covers the field.
class IEraPanelLink {
public:
    virtual ~IEraPanelLink() = default;

    engine::Event<> RouletteWindowShowed;
    engine::Event<> RouletteWindowHide;

    virtual void PlayUnitAnimation(const std::string& unitDataId, int eraIndex) = 0;
};

}  // namespace game
