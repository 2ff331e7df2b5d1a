/*
 * Converts between world units and output pixels for an orthographic view centred on the node. One
 * scale, PixelsPerUnit, serves both axes, so the screen's height decides the zoom and its width
 * how much is seen sideways. The conversions read the node's position and the screen size afresh,
 * so nothing has to be invalidated when these change.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"

namespace engine {

// Kept at 0.0001 or more because PixelsPerUnit divides by it; NaN fails the comparison and becomes
// the minimum too.
void Camera::SetOrthographicSize(float size) { orthographicSize = size > 1e-4f ? size : 1e-4f; }

float Camera::PixelsPerUnit() const {
    return GetScene().ScreenSize().y / (2.0f * orthographicSize);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetNode().Position();
    const Vector2 screen = GetScene().ScreenSize();
    const float ppu = PixelsPerUnit();
    return {(world.x - eye.x) * ppu + screen.x * 0.5f, (world.y - eye.y) * ppu + screen.y * 0.5f,
            world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Vector3 eye = GetNode().Position();
    const Vector2 screen = GetScene().ScreenSize();
    const float ppu = PixelsPerUnit();
    return {(screenPoint.x - screen.x * 0.5f) / ppu + eye.x,
            (screenPoint.y - screen.y * 0.5f) / ppu + eye.y, eye.z + screenPoint.z};
}

Rect Camera::WorldViewRect() const {
    const Vector3 eye = GetNode().Position();
    const Vector2 screen = GetScene().ScreenSize();
    const float height = orthographicSize * 2.0f;
    const float width = screen.y > 0 ? height * screen.x / screen.y : height;
    return Rect::FromCenter(eye.XY(), {width, height});
}

Affine2 Camera::WorldToPixels() const {
    const Vector3 eye = GetNode().Position();
    const Vector2 screen = GetScene().ScreenSize();
    const float ppu = PixelsPerUnit();
    // With 100 pixels per unit, a screen 960 high and the eye at y 2, world y 3 lands on 480 + 200
    // - 300 = 380, above the middle.
    return {ppu, 0, 0, -ppu, screen.x * 0.5f - eye.x * ppu, screen.y * 0.5f + eye.y * ppu};
}

void Camera::BindProperties(PropertyBinder& binder) {
    float size = orthographicSize;
    binder.Value("orthographicSize", size);
    // Goes through the setter so that a bound size meets the same lower limit.
    SetOrthographicSize(size);
    binder.Value("backgroundColor", backgroundColor);
    binder.Value("main", isMain);
}

void Camera::AttachToSystems() { GetScene().RegisterCamera(*this); }

void Camera::DetachFromSystems() { GetScene().UnregisterCamera(*this); }

}  // namespace engine
