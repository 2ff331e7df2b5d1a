#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/localization/LocalizationControlBase.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game {

// One era offered in the era choice: its first creature, its name and a toggle. Raises
// OnValueChanged with the toggle's new state.
class SelectEraControl final : public LocalizationControlBase {
public:
    engine::Event<SelectEraControl&, bool> OnValueChanged;

    void SetEra(const engine::Sprite* icon, const std::string& nameKey);
    void SetToggleGroup(engine::ToggleGroup& toggleGroup);
    engine::Toggle& GetToggle() const { return *toggle; }
    void SetLocalizator(ILocalizator* localizator) override;

    // "icon", "nameText", "toggle".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    void ShowName();

    engine::Image* icon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Toggle* toggle = nullptr;
    std::string nameKey;
    std::vector<engine::Subscription> subscriptions;
    engine::Subscription languageChanged;
};

}  // namespace game
