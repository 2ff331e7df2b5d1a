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
    std::string description;
    if (Services().localizator != nullptr) {
        Services().localizator->LocalizeTextFormat("EraFullWindow_descriptionFormat", count,
                                                   description);
    }
    descriptionText->SetText(std::move(description));
}

}  // namespace game
