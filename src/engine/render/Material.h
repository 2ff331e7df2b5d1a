#pragma once

#include "engine/core/Color.h"

namespace engine {

// Drawing settings shared by many renderers: a tint multiplied into each renderer's colour.
// Renderers hold it by shared pointer, so changing its alpha fades all of them as one (a whole
// era field, for example).
class Material final {
public:
    Material() = default;
    explicit Material(Color color) : color(color) {}

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

private:
    Color color = Color::White();
};

}  // namespace engine
