/*
 * Shows a newly opened era: its landscape, up to three creatures and its localized name, then a
 * row of buttons for the eras so far with the last one lit. The scene's parts must be bound before
 * the setters run, because they are used without a check. Buttons are made from the template as
 * needed and kept for later calls.
 */
#include "game/screens/NewEraWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"
#include "game/screens/NewEraButtonControl.h"

namespace game {

void NewEraWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("backgroundImage", backgroundImage);
    binder.Reference("character1Image", characterImages[0]);
    binder.Reference("character2Image", characterImages[1]);
    binder.Reference("character3Image", characterImages[2]);
    binder.Reference("nameText", nameText);
    binder.Reference("slider", slider);
    binder.Reference("eraButtonsParent", eraButtonsParent);
    binder.TemplateRef("eraButtonTemplate", eraButtonTemplate, true);
}

void NewEraWindow::SetEra(const std::string& nameKey, const engine::Sprite* background,
                          const engine::Sprite* creature1, const engine::Sprite* creature2,
                          const engine::Sprite* creature3) {
    backgroundImage->SetSprite(background);
    const engine::Sprite* creatures[] = {creature1, creature2, creature3};
    for (int i = 0; i < 3; ++i) {
        // A present creature switches its node back on, so a second call can follow one that had
        // hidden it.
        characterImages[i]->GetNode().SetActive(creatures[i] != nullptr);
        if (creatures[i] != nullptr) characterImages[i]->SetSprite(creatures[i]);
    }
    // Without a localizator the text stays empty and the title is blank; the raw key is not shown.
    std::string name;
    if (Services().localizator != nullptr) Services().localizator->LocalizeText(nameKey, name);
    nameText->SetText(std::move(name));
}

void NewEraWindow::SetProgress(const std::vector<const engine::Sprite*>& icons,
                               const std::vector<const engine::Sprite*>& units) {
    slider->SetMaxValue(static_cast<float>(icons.size()));
    slider->SetValue(static_cast<float>(icons.size()));
    // Makes only the shortfall: with 3 buttons kept and 5 icons, 2 more are instantiated. Fewer
    // icons destroy nothing, as the loop below hides the surplus.
    while (eraButtons.size() < icons.size()) {
        engine::Node& made = Instantiate(*eraButtonTemplate, eraButtonsParent);
        eraButtons.push_back(made.GetComponent<NewEraButtonControl>());
    }
    for (std::size_t i = 0; i < eraButtons.size(); ++i) {
        const bool used = i < icons.size();
        eraButtons[i]->GetNode().SetActive(used);
        // The same index reads both lists, so units must be at least as long as icons. With 4
        // icons the lit button is i = 3.
        if (used) eraButtons[i]->Setup(icons[i], units[i], i + 1 == icons.size());
    }
}

// The index must be 0 to 2; it is not checked.
const engine::Image& NewEraWindow::CharacterImage(int index) const {
    return *characterImages[index];
}

}  // namespace game
