/*
 * Shows each income as a pop-up taken from a pool that Awake builds from the bound template, so
 * Awake must come first.
 */
#include "game/screens/MoneyIncomeView.h"

#include "engine/scene/PropertyBinder.h"
#include "game/screens/MoneyIncomeControlPool.h"

namespace game {

MoneyIncomeView::MoneyIncomeView() = default;
MoneyIncomeView::~MoneyIncomeView() = default;

void MoneyIncomeView::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("parent", parent);
    binder.TemplateRef("controlTemplate", controlTemplate, true);
    binder.Value("bias", bias);
}

void MoneyIncomeView::Awake() {
    Window::Awake();
    pool = std::make_unique<MoneyIncomeControlPool>(*controlTemplate, *parent, this);
}

void MoneyIncomeView::MoneyIncome(engine::Vector2 position, const CurrencyValue& value) {
    // With a bias of 0.25, r = -0.5 moves x from 3 to 2.875.
    const float r = random.Range(-1.0f, 1.0f);
    const engine::Vector3 place{position.x + bias * r, position.y, 0};
    MoneyIncomeControl& control = pool->PopItem(parent, place);
    // Sets the anchored position that the rise starts from.
    control.PlaceAt(place);
    control.SetCurrency(value);
}

}  // namespace game
