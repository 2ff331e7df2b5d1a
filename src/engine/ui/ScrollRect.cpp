/*
 * Moves a content rectangle inside a viewport from three sources: drags, the mouse wheel and a
 * per-frame step that springs and glides. Both rectangles are measured in the viewport's space,
 * and ScrollMath turns the gap between them into corrections of the content's anchored position. A
 * drag records its start in OnBeginDrag and sets the position in OnDrag, while LateUpdate
 * estimates a velocity that it spends once the drag has ended. Moves made here go through
 * SetContentPosition, which holds switched-off axes still and raises ValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* rect = viewport.Get()) return rect;
    return RectTransform::Of(GetNode());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = Viewport();
    if (!view) return {};
    const Rect rect = view->LocalRect();
    return {{rect.x, rect.XMax()}, {rect.y, rect.YMax()}};
}

// Takes the box around the content's four corners in the viewport's space, so scaled or rotated
// content still yields upright bounds. Without a viewport or content both axes come back as 0..0.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = Viewport();
    const RectTransform* rect = content.Get();
    if (!view || !rect) return {};
    Vector2 corners[4];
    rect->WorldCorners(corners);
    const Affine2 toView = view->GetNode().WorldToLocal();
    Vector2 min = toView.TransformPoint(corners[0]);
    Vector2 max = min;
    for (const Vector2& corner : corners) {
        const Vector2 p = toView.TransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    const Bounds viewBounds = ViewBounds();
    const Vector2 pivot = rect->Pivot();
    return {ScrollMath::FillViewport({min.x, max.x}, viewBounds.x.Size(), pivot.x),
            ScrollMath::FillViewport({min.y, max.y}, viewBounds.y.Size(), pivot.y)};
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    return {ScrollMath::Normalized(view.x, bounds.x), ScrollMath::Normalized(view.y, bounds.y)};
}

// The axes are set one after the other, so moving both can raise ValueChanged twice, the first
// time with the new x and the old y.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* rect = content.Get();
    if (!rect) return;
    // The content's size must be current before it can be scrolled to a place.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float shift = axis == 0 ? ScrollMath::ShiftForNormalized(view.x, bounds.x, value)
                                  : ScrollMath::ShiftForNormalized(view.y, bounds.y, value);
    Vector2 position = rect->AnchoredPosition();
    (axis == 0 ? position.x : position.y) += shift;
    // On a switched-off axis this puts the old coordinate back. The speed is cleared afterwards,
    // or a running glide would carry the content away from the place just set.
    SetContentPosition(position);
    (axis == 0 ? velocity.x : velocity.y) = 0;
}

Vector2 ScrollRect::PointerInViewport(Vector2 worldPosition) const {
    const RectTransform* view = Viewport();
    return view ? view->GetNode().WorldToLocal().TransformPoint(worldPosition) : worldPosition;
}

// A refused start leaves `dragging` unset, so OnDrag ignores the rest of that gesture.
void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    if (!IsActiveAndEnabled() || !content) return;
    dragging = true;
    velocity = {0, 0};
    // The drag is the scroll view's: the button under the finger lets go without a click.
    if (event.pressedNode) {
        if (Selectable* pressed = event.pressedNode->GetComponentInParent<Selectable>()) {
            // The search climbs through the parents and may end at a selectable that encloses the
            // scroll view; that one keeps its press.
            if (pressed->GetNode().IsChildOf(GetNode())) pressed->CancelPress();
        }
    }
    // From where the finger went down, so the content stays under it.
    PointerEventData press = event;
    press.position = event.pressPosition;
    pointerStart = PointerInViewport(Canvas::PointerWorldPosition(GetNode(), press));
    contentStart = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    RectTransform* rect = content.Get();
    if (!dragging || !rect) return;
    const Vector2 pointer = PointerInViewport(Canvas::PointerWorldPosition(GetNode(), event));
    // Counted from the start of the drag and not from the last event, so the resistance applied
    // below does not build up from one event to the next.
    Vector2 position = contentStart + (pointer - pointerStart);
    if (!horizontal) position.x = rect->AnchoredPosition().x;
    if (!vertical) position.y = rect->AnchoredPosition().y;
    const Vector2 current = rect->AnchoredPosition();
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    // The bounds describe the content where it is now, so the move is passed as a delta from
    // `current`. If the finger asks for a place 30 units past an end, the offset is 30 units back,
    // and adding it leaves the content at that end.
    const float offsetX = ScrollMath::OutOfBounds(view.x, bounds.x, position.x - current.x);
    const float offsetY = ScrollMath::OutOfBounds(view.y, bounds.y, position.y - current.y);
    if (movementType != MovementType::Unrestricted) {
        position.x += offsetX;
        position.y += offsetY;
    }
    // The offset has already put the content at the end; subtracting the softened distance lets it
    // out again. If an offset of -30 softens to -20, the content stops 20 units beyond the end
    // instead of 30.
    if (movementType == MovementType::Elastic) {
        // Past an end the content follows the finger less and less.
        if (offsetX != 0) position.x -= ScrollMath::RubberDelta(offsetX, view.x.Size());
        if (offsetY != 0) position.y -= ScrollMath::RubberDelta(offsetY, view.y.Size());
    }
    SetContentPosition(position);
}

// The velocity stays as LateUpdate left it, which is what lets the content glide on after the
// release.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(const PointerEventData& event) {
    RectTransform* rect = content.Get();
    // A step taken during a drag would be lost, since the next OnDrag sets the position from
    // contentStart again.
    if (!IsActiveAndEnabled() || dragging || !rect || event.scrollLines == 0) return;
    // Turning the wheel up shows what lies above (or to the left): the content moves the other
    // way. A vertical list takes the wheel; a list that only moves sideways takes it sideways.
    const float step = event.scrollLines * WheelStep;
    Vector2 delta{0, 0};
    if (vertical)
        delta.y = -step;
    else if (horizontal)
        delta.x = step;
    else
        return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    Vector2 position = rect->AnchoredPosition() + delta;
    // The step is cut at the end even in Elastic mode: with 30 units left, a step of 80 gets an
    // offset of -50 and moves the content by 30.
    if (movementType != MovementType::Unrestricted) {
        position.x += ScrollMath::OutOfBounds(view.x, bounds.x, delta.x);
        position.y += ScrollMath::OutOfBounds(view.y, bounds.y, delta.y);
    }
    velocity = {0, 0};
    SetContentPosition(position);
}

// A drag cut off here does not resume: OnDrag waits for a new OnBeginDrag. Clearing the velocity
// keeps an old glide from going on when the component is enabled again.
void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* rect = content.Get();
    if (!rect) return;
    const float deltaTime = GetScene().GetTime().UnscaledDeltaTime();
    // The drag speed below is a division by this time, so a frame in which no time passed is
    // skipped.
    if (deltaTime <= 0) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float offsets[2] = {ScrollMath::OutOfBounds(view.x, bounds.x, 0),
                              ScrollMath::OutOfBounds(view.y, bounds.y, 0)};
    const Vector2 current = rect->AnchoredPosition();
    if (!dragging && (offsets[0] != 0 || offsets[1] != 0 || velocity != Vector2{0, 0})) {
        Vector2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = axis == 0 ? velocity.x : velocity.y;
            float& at = axis == 0 ? position.x : position.y;
            const bool enabled = axis == 0 ? horizontal : vertical;
            if (!enabled) {
                speed = 0;
                continue;
            }
            if (movementType == MovementType::Elastic && offsets[axis] != 0) {
                // The spring aims at the place where the content covers the viewport again and
                // takes over the speed the glide had, so motion past an end turns round without a
                // jolt.
                at = ScrollMath::SmoothDamp(at, at + offsets[axis], speed, elasticity, deltaTime);
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia) {
                // Raising the rate to the elapsed time makes the slowdown independent of the frame
                // rate: at 0.135 a speed of 1000 falls to 135 after one second, in one step or in
                // sixty. Speeds under 1 are then cut to zero, which the power alone would approach
                // without reaching.
                speed *= std::pow(decelerationRate, deltaTime);
                if (std::abs(speed) < 1) speed = 0;
                at += speed * deltaTime;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The bounds predate this frame's move, so the correction is worked out for the whole
            // move since `current`.
            position.x += ScrollMath::OutOfBounds(view.x, bounds.x, position.x - current.x);
            position.y += ScrollMath::OutOfBounds(view.y, bounds.y, position.y - current.y);
        }
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        // At 60 frames a second a sixth of the newest speed is blended in: 10 units in one frame
        // are 600 per second and lift a velocity of 0 to 100. A finger that rests before letting
        // go feeds in zeros, so the fling fades.
        const Vector2 moved = (rect->AnchoredPosition() - previousPosition) / deltaTime;
        velocity = Vector2::Lerp(velocity, moved, std::min(1.0f, deltaTime * 10));
    }
    // Recorded on idle frames too, so the first frame of a drag measures that frame's movement and
    // not the distance since an earlier drag.
    previousPosition = rect->AnchoredPosition();
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* rect = content.Get();
    if (!rect) return;
    if (!horizontal) position.x = rect->AnchoredPosition().x;
    if (!vertical) position.y = rect->AnchoredPosition().y;
    // An unchanged position raises no event. Otherwise the event follows the move, so listeners
    // get the new normalized position.
    if (position == rect->AnchoredPosition()) return;
    rect->SetAnchoredPosition(position);
    ValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::BindProperties(PropertyBinder& binder) {
    // The binder fills plain pointers, so both references pass through locals into their Ref
    // members. A viewport left null makes Viewport() fall back to this node's own rectangle.
    RectTransform* contentRect = nullptr;
    binder.Reference("content", contentRect);
    content = contentRect;
    RectTransform* viewportRect = nullptr;
    binder.OptionalReference("viewport", viewportRect);
    viewport = viewportRect;
    binder.Value("horizontal", horizontal);
    binder.Value("vertical", vertical);
    binder.Enum("movementType", movementType,
                {{"Unrestricted", MovementType::Unrestricted},
                 {"Elastic", MovementType::Elastic},
                 {"Clamped", MovementType::Clamped}});
    binder.Value("elasticity", elasticity);
    binder.Value("inertia", inertia);
    binder.Value("decelerationRate", decelerationRate);
}

}  // namespace engine
