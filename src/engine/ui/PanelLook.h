#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

// How a procedural rounded panel is drawn: its fill and corner radius, an optional outline
// around it, a darker lip along its bottom (the pressable look of casual-game buttons) and a
// soft drop shadow. Zero widths, heights and transparent colours switch parts off.
struct PanelLook {
    float radius = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::Clear();
    float lipHeight = 0;
    Color lipColor = Color::Clear();
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{0, 0};
    float shadowSoftness = 0;
};

}  // namespace engine
