#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "game/foundation/TimeSpan.h"
#include "game/store/StoreDialogView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The common part of the three offer dialogs: the count-down, the buy button with the store's
// price, and the close buttons. It raises the buy button's click; the controller decides.
class OfferWindowBase : public StoreDialogView {
public:
    engine::Event<> BuyButtonClicked;

    // "5h 59m 59s"; the text changes only when the whole seconds do.
    void SetTimer(TimeSpan time);
    void SetPriceValue(const std::string& text);

    // "timerText", "buyButton", "priceText" and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Text* timerText = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Text* priceText = nullptr;
    engine::Subscription buyClicked;
    std::int64_t lastSeconds = INT64_MIN;
};

}  // namespace game
