#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "game/economy/ICurrencyFormaterRequirable.h"
#include "game/foundation/BigInteger.h"
#include "game/localization/ILocalizable.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class ICurrencyFormater;

// A label that shows an amount through the amount formatter and counts smoothly from the
// amount it shows to a new one, so earnings visibly roll in. With a format key the amount
// fills its "{0}" ("{0}/s"). The first amount it is given is shown at once; a rise makes its
// icon ("pulse") bounce.
class CountingAmountText final : public engine::Component,
                                 public ICurrencyFormaterRequirable,
                                 public ILocalizable {
public:
    void SetCurrencyFormater(ICurrencyFormater* formater) override;
    void SetLocalizator(ILocalizator* localizator) override;

    void SetAmount(const BigInteger& amount);
    const BigInteger& TargetAmount() const { return target; }
    bool IsCounting() const { return counting; }

    // "text" (the label), "formatKey" (optional), "duration" (seconds of a count), "pulse"
    // (optional: the node that bounces when the amount rises).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Update() override;

private:
    void Show(const BigInteger& amount);
    void Refresh();

    void Pulse();

    engine::Text* text = nullptr;
    engine::Node* pulse = nullptr;
    std::string formatKey;
    float duration = 0.6f;
    ICurrencyFormater* currencyFormater = nullptr;
    ILocalizator* localizator = nullptr;
    engine::Subscription languageChanged;
    bool hasAmount = false;
    bool counting = false;
    float elapsed = 0;
    BigInteger from;
    BigInteger target;
    BigInteger shown;
    std::string shownText;
};

}  // namespace game
