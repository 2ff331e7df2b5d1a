/*
 * Keeps a number inside a range and turns it into anchor positions for a fill and a handle, and
 * turns pointer positions back into that number. Setters and pointer input both end in Set, which
 * clamps, ignores a value equal to the current one, moves the visuals and then raises ValueChanged
 * if asked. Pointer input first becomes a fraction along an area rectangle, then a value through
 * SetNormalizedValue. Bound properties are written straight to the fields, so OnEnable clamps the
 * value and places the visuals before use.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float newMin) {
    minValue = newMin;
    Set(value, true);
    // Set returns early when the value still fits, yet its place in the range has moved: 5 in
    // 0..10 sits at 0.5, and at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float newMax) {
    maxValue = newMax;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetValue(float newValue) { Set(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A range with its ends swapped still works: 7 between 10
    // and 0 gives -3 / -10 = 0.3.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetDirection(Direction newDirection) {
    direction = newDirection;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

float Slider::Clamp(float candidate) const {
    // std::clamp needs its low bound first, so swapped ends are put in order here.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float clamped = std::clamp(candidate, low, high);
    if (wholeNumbers) clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float newValue, bool notify) {
    const float clamped = Clamp(newValue);
    if (clamped == value) return;
    value = clamped;
    // The visuals move before the event, so a listener that reads the slider finds both the value
    // and the anchors up to date.
    UpdateVisuals();
    if (notify) ValueChanged.Raise(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Written directly and not through Set, so enabling raises no ValueChanged.
    value = Clamp(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool vertical =
        direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 anchorMin = fill->AnchorMin();
        Vector2 anchorMax = fill->AnchorMax();
        // These references point into the local anchor copies, so only the slider's axis changes
        // and the other axis keeps its anchors.
        float& low = axis == 0 ? anchorMin.x : anchorMin.y;
        float& high = axis == 0 ? anchorMax.x : anchorMax.y;
        if (reversed) {
            // A reversed fill is pinned at the far end: t = 0.25 spans 0.75 to 1.
            low = 1 - t;
            high = 1;
        } else {
            low = 0;
            high = t;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 anchorMin = handle->AnchorMin();
        Vector2 anchorMax = handle->AnchorMax();
        // Both anchors get the same number on this axis, so the handle sits at a point and does
        // not stretch.
        const float at = reversed ? 1 - t : t;
        (axis == 0 ? anchorMin.x : anchorMin.y) = at;
        (axis == 0 ? anchorMax.x : anchorMax.y) = at;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::SetFromPointer(Vector2 worldPosition) {
    // Measured along the fill's parent (the fill area), or the slider itself.
    const RectTransform* area = fillRect ? fillRect->ParentRect() : nullptr;
    if (!area && handleRect) area = handleRect->ParentRect();
    if (!area) area = RectTransform::Of(GetNode());
    if (!area) return;
    const Vector2 local = area->GetNode().WorldToLocal().TransformPoint(worldPosition);
    const Rect rect = area->LocalRect();
    const bool vertical =
        direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // The subtraction of the rectangle's origin makes the result independent of the pivot: x = -20
    // in a rectangle from -50, 100 wide, gives 0.3. An area without size gives 0 instead of a
    // division by zero.
    float t = vertical ? (rect.height > 0 ? (local.y - rect.y) / rect.height : 0)
                       : (rect.width > 0 ? (local.x - rect.x) / rect.width : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    // The base class goes first so that it handles the press itself, whether or not the value may
    // change.
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(Canvas::PointerWorldPosition(GetNode(), event));
}

void Slider::OnBeginDrag(const PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(Canvas::PointerWorldPosition(GetNode(), event));
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(Canvas::PointerWorldPosition(GetNode(), event));
}

void Slider::BindProperties(PropertyBinder& binder) {
    Selectable::BindProperties(binder);
    binder.Value("minValue", minValue);
    binder.Value("maxValue", maxValue);
    binder.Value("wholeNumbers", wholeNumbers);
    binder.Value("value", value);
    binder.Enum("direction", direction,
                {{"LeftToRight", Direction::LeftToRight},
                 {"RightToLeft", Direction::RightToLeft},
                 {"BottomToTop", Direction::BottomToTop},
                 {"TopToBottom", Direction::TopToBottom}});
    RectTransform* fill = nullptr;
    binder.OptionalReference("fillRect", fill);
    // The binder fills a plain pointer that is then stored in the Ref. It starts as null, so a
    // reference the binder does not set leaves the slider without a fill.
    fillRect = fill;
    RectTransform* handle = nullptr;
    binder.OptionalReference("handleRect", handle);
    handleRect = handle;
}

}  // namespace engine
