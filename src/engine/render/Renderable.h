#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
struct DrawContext;

// Base of everything the world pass draws (sprites, texts, particles). Drawing order: sorting
// layer, then sorting order, then depth (farther first), then creation; a SortingGroup above
// gathers its renderers into one unit of that order. The colour is multiplied by the shared
// material's tint.
class Renderable : public Component {
public:
    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int layer) { sortingLayer = layer; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> shared) { material = std::move(shared); }
    // The colour with the material's tint applied.
    Color TintedColor() const;

    virtual void Draw(DrawContext& context) = 0;
    // The world rectangle it covers, for culling and hit tests.
    virtual Rect WorldBounds() const = 0;

    void BindProperties(PropertyBinder& binder) override;

protected:
    void AttachToSystems() override;
    void DetachFromSystems() override;

private:
    int sortingLayer = 0;
    int sortingOrder = 0;
    Color color = Color::White();
    std::shared_ptr<Material> material;
};

}  // namespace engine
