/*
 * Combines a renderable's colour with its material's tint on each request, and registers it with
 * its scene on attach until detach.
 */
#include "engine/render/Renderable.h"

#include "engine/render/Material.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"

namespace engine {

Color Renderable::TintedColor() const { return material ? color * material->GetColor() : color; }

// The material is not bound here, only the sorting values and the untinted colour.
void Renderable::BindProperties(PropertyBinder& binder) {
    binder.SortingLayer("sortingLayer", sortingLayer);
    binder.Value("sortingOrder", sortingOrder);
    binder.Value("color", color);
}

void Renderable::AttachToSystems() { GetScene().RegisterRenderable(*this); }

void Renderable::DetachFromSystems() { GetScene().UnregisterRenderable(*this); }

}  // namespace engine
