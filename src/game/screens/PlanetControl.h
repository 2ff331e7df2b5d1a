#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/economy/ICurrencyFormaterRequirable.h"
#include "game/localization/LocalizationControlBase.h"

namespace engine {
class Button;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

struct CurrencyValue;

// One planet on the universe map: its picture at its place across the map, its name and tap
// multiplier, the mark of the selected planet, and for a planet not yet owned a dark picture,
// a lock and the price.
class PlanetControl final : public LocalizationControlBase, public ICurrencyFormaterRequirable {
public:
    engine::Event<PlanetControl&> Clicked;

    void SetCurrencyFormater(ICurrencyFormater* formater) override { currencyFormater = formater; }

    // `positionFactor` is the planet's place across the map, 0 the left edge and 1 the right
    // (kept far enough from the edges for the whole planet to show).
    void Setup(const std::string& sprite, const std::string& nameKey, float positionFactor,
               const CurrencyValue& price, int tapModificator);
    void SetLocked(bool isLocked);
    void SetSelected(bool selected);
    // The tutorial's hand on the planet to buy first.
    void SetActiveTutorial(bool isActive);
    bool IsLocked() const { return locked; }
    bool IsSelected() const { return selected; }

    // "planetGroup", "image", "nameText", "button", "selectedGroup", "lockedGroup",
    // "tutorialGroup", "priceText", "tapModificatorGroup", "tapModificatorText".
    void BindProperties(engine::PropertyBinder& binder) override;
    void SetLocalizator(ILocalizator* localizator) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ShowName();

    engine::RectTransform* planetGroup = nullptr;
    engine::Image* image = nullptr;
    engine::Text* nameText = nullptr;
    engine::Button* button = nullptr;
    engine::Node* selectedGroup = nullptr;
    engine::Node* lockedGroup = nullptr;
    engine::Node* tutorialGroup = nullptr;
    engine::Text* priceText = nullptr;
    engine::Node* tapModificatorGroup = nullptr;
    engine::Text* tapModificatorText = nullptr;
    ICurrencyFormater* currencyFormater = nullptr;
    engine::Subscription languageChanged;
    std::string name;
    float positionFactor = 0.5f;
    bool locked = false;
    bool selected = false;
};

}  // namespace game
