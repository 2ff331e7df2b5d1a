/*
 * Fills the era-full dialog with the creature limit. The last count is kept in lastCount, which
 * filters out repeats and lets the description be formatted again after a language change.
 */
#include "game/screens/EraFullPanelView.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Text.h"
#include "game/localization/CompositeFormat.h"
#include "game/localization/ILocalizator.h"

namespace game {

void EraFullPanelView::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("maxCountText", maxCountText);
    binder.Reference("descriptionText", descriptionText);
}

void EraFullPanelView::SetUnitsMaxCount(int count) {
    if (count == lastCount) return;
    lastCount = count;
    const FormatArgument args[] = {count, count};
    maxCountText->SetText(CompositeFormat("{0}/{1}", args));
    ShowDescription();
}

void EraFullPanelView::SetLocalizator(ILocalizator* localizator) {
    DialogWindowBase::SetLocalizator(localizator);
    // The old subscription goes first, so a null localizator leaves none behind.
    languageChanged.Reset();
    if (localizator == nullptr) return;
    languageChanged = localizator->SubscribeLanguageChanged([this] {
        // At zero the text already on screen is left alone.
        if (lastCount != 0) ShowDescription();
    });
}

void EraFullPanelView::ShowDescription() {
    std::string description;
    if (Services().localizator != nullptr) {
        Services().localizator->LocalizeTextFormat("EraFullWindow_descriptionFormat", lastCount,
                                                   description);
    }
    // Without a localizator the description becomes empty.
    descriptionText->SetText(std::move(description));
}

}  // namespace game
