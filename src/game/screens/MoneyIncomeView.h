#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "game/foundation/Random.h"
#include "game/gui/Window.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace game {

struct CurrencyValue;
class MoneyIncomeControlPool;

// The panel over the field that shows a floating amount each time a tapped creature earns:
// pop-ups come from a pool made through the window, so they get its amount formatter.
class MoneyIncomeView final : public Window {
public:
    static constexpr WindowKind Kind{
        .resourceName = "MoneyIncomePanel", .onTop = false, .dialog = false};

    MoneyIncomeView();
    ~MoneyIncomeView() override;

    // A pop-up at the world position, scattered sideways by up to `bias` either way.
    void MoneyIncome(engine::Vector2 position, const CurrencyValue& value);
    const MoneyIncomeControlPool& Pool() const { return *pool; }

    // "parent" (where pop-ups show), "controlTemplate", "bias" (world units).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Node* parent = nullptr;
    const engine::Template* controlTemplate = nullptr;
    float bias = 0.25f;
    Random random;
    std::unique_ptr<MoneyIncomeControlPool> pool;
};

}  // namespace game
