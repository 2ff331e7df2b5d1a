#pragma once

#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Text;
}

namespace game {

// The dialog that tells the player the era field is full: "12/12" and a line saying that at
// most 12 creatures fit, with a close button.
class EraFullPanelView final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "EraFullWindow", .onTop = true, .dialog = true};

    // Shows the count as the maximum out of the maximum and the description formatted with
    // it; the same count again changes nothing, and 0 on a fresh window keeps the template's
    // texts.
    void SetUnitsMaxCount(int count);
    // The description follows a change of language while the dialog is open.
    void SetLocalizator(ILocalizator* localizator) override;

    // "maxCountText", "descriptionText" and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    void ShowDescription();

    engine::Subscription languageChanged;
    engine::Text* maxCountText = nullptr;
    engine::Text* descriptionText = nullptr;
    int lastCount = 0;
};

}  // namespace game
