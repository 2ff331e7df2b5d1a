#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// The star rating: tapping star i lights stars 0..i; OK, usable once a star is lit, raises
// Rated with the chosen star (0-based).
class RateUsWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{.resourceName = "RateUsWindow", .onTop = true, .dialog = true};

    engine::Event<int> Rated;

    int CurrentRate() const { return currentRate; }
    void PressStar(int index);
    engine::Button& OkButton() const { return *okButton; }

    // "okButton", "rateButtons" (the stars' buttons, in order; each lights its own image).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    void Select(int index);

    engine::Button* okButton = nullptr;
    std::vector<engine::Button*> rateButtons;
    std::vector<engine::Subscription> clicks;
    int currentRate = -1;
};

}  // namespace game
