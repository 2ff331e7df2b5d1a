/*
 * Keeps one chosen star index and redraws the stars and OK from it in Select. Awake subscribes to
 * the buttons that BindProperties supplied, then selects -1, so the window starts with dark stars
 * and OK disabled.
 */
#include "game/services/RateUsWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr engine::Color LitStar{1, 1, 1, 1};
constexpr engine::Color DarkStar{0.45f, 0.42f, 0.55f, 0.35f};

// Null when the button has no "Star" child or that child has no image; Select then skips its
// colour.
engine::Image* StarImage(engine::Button& button) {
    engine::Node* star = button.GetNode().FindChild("Star");
    return star != nullptr ? star->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void RateUsWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("okButton", okButton);
    binder.References("rateButtons", rateButtons);
}

void RateUsWindow::Awake() {
    DialogWindowBase::Awake();
    for (std::size_t i = 0; i < rateButtons.size(); ++i) {
        clicks.push_back(
            rateButtons[i]->Clicked.Subscribe([this, i] { Select(static_cast<int>(i)); }));
    }
    clicks.push_back(okButton->Clicked.Subscribe([this] {
        if (currentRate >= 0) Rated.Raise(currentRate);
    }));
    Select(-1);
}

void RateUsWindow::PressStar(int index) {
    // Presses the button rather than calling Select directly; at() throws for an index outside the
    // stars.
    rateButtons.at(static_cast<std::size_t>(index))->Press();
}

void RateUsWindow::Select(int index) {
    currentRate = index;
    for (std::size_t i = 0; i < rateButtons.size(); ++i) {
        // Index 2 lights stars 0, 1 and 2; -1 lights none, because the comparison is signed.
        if (engine::Image* image = StarImage(*rateButtons[i]))
            image->SetColor(static_cast<int>(i) <= index ? LitStar : DarkStar);
    }
    okButton->SetInteractable(currentRate >= 0);
}

}  // namespace game
