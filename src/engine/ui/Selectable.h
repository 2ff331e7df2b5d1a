#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/scene/Node.h"

namespace engine {

class Graphic;

// What buttons, toggles and sliders share: an interactable flag (also off while a canvas group
// above says so), and the pressed, hovered and disabled looks, reached by fading the target
// graphic's tint between state colours and easing the node's scale down while pressed.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    struct Colors {
        Color normal = Color::White();
        Color highlighted = Color::FromBytes(245, 245, 245);
        Color pressed = Color::FromBytes(226, 226, 226);
        Color disabled = Color::FromBytes(184, 184, 184);
        float fadeDuration = 0.08f;
    };

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable and not switched off by a canvas group above.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const Colors& StateColors() const { return colors; }
    void SetStateColors(const Colors& value);
    // The scale the node eases to while pressed (1 for none).
    float PressedScale() const { return pressedScale; }
    void SetPressedScale(float value) { pressedScale = value; }
    State CurrentState() const;
    bool IsPressed() const { return pointerDown && pointerInside; }
    // The press ends without a click (a scroll view took the drag).
    void CancelPress();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

    // "interactable", "targetGraphic", the state colours, "pressedScale", and "style": a button
    // style of the theme that also dresses the target image.
    void BindProperties(PropertyBinder& binder) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool PointerDown() const { return pointerDown; }

private:
    void ApplyState(bool instant);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Colors colors;
    float pressedScale = 0.94f;
    bool pointerDown = false;
    bool pointerInside = false;
    Color tintFrom = Color::White();
    Color tintTo = Color::White();
    float fadeElapsed = 0;
    Vector2 restScale{1, 1};
    float scaleNow = 1;
};

}  // namespace engine
