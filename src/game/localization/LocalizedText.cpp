/*
 * Looks up the key and writes the result into the Text component of the same node. It does nothing
 * until both the label and the localizator are there.
 */
#include "game/localization/LocalizedText.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"

namespace game {

void LocalizedText::SetKey(std::string newKey) {
    key = std::move(newKey);
    UpdateLocalize();
}

void LocalizedText::UpdateLocalize() {
    engine::Text* text = Label();
    if (text == nullptr || Localizator() == nullptr) return;
    std::string localized;
    // The result is ignored on purpose: a missing key empties the label.
    Localizator()->LocalizeText(key, localized);
    text->SetText(std::move(localized));
}

void LocalizedText::BindProperties(engine::PropertyBinder& binder) { binder.Value("key", key); }

engine::Text* LocalizedText::Label() {
    // Cached once found; until then each call searches again.
    if (label == nullptr) label = GetNode().GetComponent<engine::Text>();
    return label;
}

}  // namespace game
