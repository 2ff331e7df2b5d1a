/*
 * Fills several labels from a list of keys, pairing them by index.
 */
#include "game/localization/LocalizedTexts.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"

namespace game {

void LocalizedTexts::BindProperties(engine::PropertyBinder& binder) {
    binder.References("labels", labels);
    binder.Value("keys", keys);
    // A mismatch is reported at binding. With 3 labels and 2 keys, UpdateLocalize still fills the
    // first two and leaves the third alone.
    if (labels.size() != keys.size()) {
        binder.Problem("'labels' and 'keys' must pair up: " + std::to_string(labels.size()) +
                       " labels, " + std::to_string(keys.size()) + " keys");
    }
}

void LocalizedTexts::UpdateLocalize() {
    if (Localizator() == nullptr) return;
    // One buffer serves all labels, as each lookup overwrites or clears it.
    std::string text;
    for (std::size_t i = 0; i < labels.size() && i < keys.size(); ++i) {
        Localizator()->LocalizeText(keys[i], text);
        labels[i]->SetText(text);
    }
}

}  // namespace game
