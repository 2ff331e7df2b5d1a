#pragma once

#include <string>

#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine

namespace game {

class RepeatButton;
class TutorialSpotlight;
class RouletteLights;
class RouletteSlotsControl;
class RouletteVfxController;
class TimeSpan;

// The slot machine window: three reels behind a pay line in a cabinet of bulbs, the spin
// button (held, it spins again and again), the spins left out of the cap, the time to the
// next free spin, and the crystal price shown once the spins run out. It raises the close
// button's click; what the buttons do is the controller's.
class RouletteWindow final : public DialogWindowBase {
public:
    // A dialog kept below windows put on top (the shortfall, offers).
    static constexpr WindowKind Kind{
        .resourceName = "RouletteWindow", .onTop = false, .dialog = true};

    // Every frame, with the frame's time: the controller's timers run on it.
    engine::Event<float> Updated;

    RepeatButton& SpinButton() const { return *spinButton; }
    RouletteSlotsControl& Slots() const { return *slots; }
    RouletteVfxController& Vfx() const { return *vfxController; }
    RouletteLights& Lights() const { return *lights; }
    // Where the icon of a running spin master offer goes.
    engine::Node& OfferParent() const { return *offerParent; }

    // "3/5" and the bar.
    void SetSpinCount(int count, int maxCount);
    // "+1 spin in" (localized), then the time as "12m 5s".
    void SetRecoverCount(int count);
    void SetRecoverTime(TimeSpan time);
    void SetActiveRecover(bool isActive);
    void SetActiveHardPrice(bool isActive);
    void SetHardPrice(const std::string& amount);
    // The tutorial's hand on the spin button; the rest of the window is dimmed and out of
    // reach meanwhile, but for the close button.
    void SetActiveStartSpinningTutorial(bool isActive);

    void SetLocalizator(ILocalizator* localizator) override;

    // "spinButton", "spinCountText", "spinCountSlider", "recoverGroup", "recoverText",
    // "recoverTimeText", "hardPriceGroup", "hardPriceText", "slots", "vfxController",
    // "lights", "offerParent", "startSpinningTutorGroup", "spotlight", and the dialog's
    // "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Update() override;

private:
    void ShowRecoverCount();

    RepeatButton* spinButton = nullptr;
    engine::Text* spinCountText = nullptr;
    engine::Slider* spinCountSlider = nullptr;
    engine::Node* recoverGroup = nullptr;
    engine::Text* recoverText = nullptr;
    engine::Text* recoverTimeText = nullptr;
    engine::Node* hardPriceGroup = nullptr;
    engine::Text* hardPriceText = nullptr;
    engine::Node* startSpinningTutorGroup = nullptr;
    TutorialSpotlight* spotlight = nullptr;
    RouletteSlotsControl* slots = nullptr;
    RouletteVfxController* vfxController = nullptr;
    RouletteLights* lights = nullptr;
    engine::Node* offerParent = nullptr;
    engine::Subscription languageChanged;
    int recoverCount = 0;
    int shownSeconds = -1;
};

}  // namespace game
