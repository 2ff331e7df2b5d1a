#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector2.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class InfiniteScrollList;
class Text;
}  // namespace engine

namespace game {

class FlyingChestSlotControl;

// The opened flying chest: a long strip of reward slots behind a pointer in the middle. A spin
// flings the strip to the left; it glides, slows down and, once slow enough, stops, and the
// slot whose centre is nearest the middle is won (its frame lights up). Below, the one button:
// spin, then OK. It raises its events; what is won is the controller's.
class FlyingChestWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "FlyingChestWindow", .onTop = true, .dialog = true};

    engine::Event<> ButtonClicked;
    // The player chose another language: texts made from data are to be made again.
    engine::Event<> LanguageChanged;
    // The strip stopped with this slot index in the middle.
    engine::Event<int> SpinningEnded;
    // A slot object takes an index and needs its reward's look.
    engine::Event<int, FlyingChestSlotControl&> OnFillSlot;

    void SetButton(const std::string& text, bool interactable);
    // The authored range of the fling's speed (`Min`, `Max` in x, y).
    engine::Vector2 SpinningSpeed() const { return spinningSpeed; }
    // Flings the strip leftwards at `speed` with the authored deceleration.
    void StartSpinning(float speed);
    bool IsSpinning() const { return spinning; }
    // The won slot glides under the pointer after the strip has stopped.
    bool IsSnapping() const { return snapping; }
    engine::InfiniteScrollList& Strip() const { return *scrollList; }
    // The slot whose centre is nearest the middle of the strip's view (the first of equals);
    // -1 with no slot in sight.
    int NearestSlotIndex() const;
    // The slot object in sight for an index, else null.
    FlyingChestSlotControl* VisibleSlot(int index) const;

    void SetLocalizator(ILocalizator* localizator) override;

    // "button", "buttonText", "scrollList", "slotCount", "startSlot", "spinningSpeed" [min,
    // max], "decelerationRate", "spinningEndThreshold" and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StopSpinning();
    void Snap(float deltaTime);

    engine::Button* button = nullptr;
    engine::Text* buttonText = nullptr;
    engine::InfiniteScrollList* scrollList = nullptr;
    int slotCount = 60;
    int startSlot = 2;
    engine::Vector2 spinningSpeed{2500, 4000};
    float decelerationRate = 0.3f;
    float spinningEndThreshold = 40;
    bool spinning = false;
    bool snapping = false;
    float snapTargetX = 0;  // the content position that centres the won slot
    engine::Subscription clicked;
    engine::Subscription languageChanged;
};

}  // namespace game
