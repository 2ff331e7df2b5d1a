#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IScrollHandler.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollMath.h"

namespace engine {

class RectTransform;

// A scroll view: content bigger than its viewport, moved by dragging horizontally and/or
// vertically, gliding on after a fling (inertia), pulled back by a spring when dragged past an
// end (elastic) or stopped there (clamped). The normalized position is 0..1 per axis (0 left or
// bottom, 1 right or top). Put a RectMask on the viewport to clip what lies outside. Once a drag
// starts on it, the button under the finger does not click. The mouse wheel moves it too, a
// fixed step a notch, never past its ends.
class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    // How far one notch of the mouse wheel moves the content, in the viewport's units.
    static constexpr float WheelStep = 80;

    // The normalized position after the content moved.
    Event<Vector2> ValueChanged;

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* rect) { content = rect; }
    // The visible area; the scroll view's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* rect) { viewport = rect; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    MovementType Movement() const { return movementType; }
    void SetMovement(MovementType value) { movementType = value; }
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    // Share of the velocity left after one second of gliding.
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

    void BindProperties(PropertyBinder& binder) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        ScrollMath::Bounds x;
        ScrollMath::Bounds y;
    };
    Bounds ViewBounds() const;
    // The content's rectangle in the viewport's space, grown to the viewport where smaller.
    Bounds ContentBounds() const;
    Vector2 PointerInViewport(Vector2 worldPosition) const;
    void SetNormalizedAxis(float value, int axis);
    void SetContentPosition(Vector2 position);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
    Vector2 previousPosition;
    Vector2 velocity;
};

}  // namespace engine
