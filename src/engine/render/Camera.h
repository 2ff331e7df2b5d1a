#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic camera looking along +z from its node's position; it shows a view
// 2 x orthographicSize world units high, as wide as the screen's aspect gives. Screen points are
// in output pixels from the lower-left corner, y up; their z is the distance from the camera.
// The first enabled camera marked as main is the scene's main camera.
class Camera final : public Component {
public:
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color color) { backgroundColor = color; }
    bool IsMain() const { return isMain; }
    void SetMain(bool main) { isMain = main; }

    // Output pixels per world unit.
    float PixelsPerUnit() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The world rectangle the camera shows.
    Rect WorldViewRect() const;
    // World to output pixels with y down, as the renderer draws.
    Affine2 WorldToPixels() const;

    void BindProperties(PropertyBinder& binder) override;

protected:
    void AttachToSystems() override;
    void DetachFromSystems() override;

private:
    float orthographicSize = 4.8f;
    Color backgroundColor = Color::FromBytes(20, 24, 48);
    bool isMain = true;
};

}  // namespace engine
