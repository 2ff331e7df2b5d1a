#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/pool/IPoolCallbackHandler.h"
#include "engine/scene/Component.h"
#include "game/economy/ICurrencyFormaterRequirable.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

struct CurrencyValue;

// One floating amount over a tapped creature: it pops up, rises and fades (its "Hide" motion,
// played from the start every time it becomes active), then raises Despawn so its pool takes it
// back.
class MoneyIncomeControl final : public engine::Component,
                                 public ICurrencyFormaterRequirable,
                                 public engine::IPoolCallbackHandler {
public:
    engine::Event<MoneyIncomeControl&> Despawn;

    void SetCurrencyFormater(ICurrencyFormater* formater) override { currencyFormater = formater; }
    // Shows the amount (not the currency) and lays the pop-up out at once.
    void SetCurrency(const CurrencyValue& value);
    // Puts the pop-up's foot at the world point; it rises from there.
    void PlaceAt(engine::Vector3 worldPosition);

    void PrePopFromPoolCallback() override {}
    void PostPopFromPoolCallback() override {}
    void PrePushToPoolCallback() override;
    void PostPushToPoolCallback() override {}

    // "text", "canvasGroup"; "rise" (canvas units) and "duration" (seconds) of the motion.
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void OnEnable() override;

private:
    void PlayHide();

    ICurrencyFormater* currencyFormater = nullptr;
    engine::Text* text = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Vector2 start;  // anchored position the rise starts from
    float rise = 90;
    float duration = 0.9f;
};

}  // namespace game
