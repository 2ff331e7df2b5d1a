#pragma once

#include <string>
#include <vector>

#include "game/gui/WindowKind.h"
#include "game/offers/OfferWindowBase.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The multiply bonus offer: several of one creature at once, shown as a little crowd of it,
// with its name, "X4", the count-down and the buy button.
class MultiplyBonusOfferWindow final : public OfferWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "MultiplyBonusOfferWindow", .onTop = true, .dialog = true};

    // The creature's localized name, "X{count}" and its picture on every creature image.
    void Setup(const std::string& nameKey, int count, const engine::Sprite* sprite);
    void SetLocalizator(ILocalizator* localizator) override;

    // "nameText", "countText", "creatureImages" and the base's.
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Text* nameText = nullptr;
    engine::Text* countText = nullptr;
    std::vector<engine::Image*> creatureImages;
    engine::Subscription languageChanged;
    std::string nameKey;
};

}  // namespace game
