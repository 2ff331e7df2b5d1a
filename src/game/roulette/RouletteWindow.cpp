/*
 * Passes what the roulette controller decides on to the bound scene nodes, and passes frame time
 * back through Updated. The setters write straight to their widgets, while the recover label and
 * the recover time also remember what they were given: the label to be written again in a new
 * language, the time to skip needless rewrites. BindProperties has to run before any of the
 * setters or the header's accessors, as they dereference the bound pointers unchecked.
 */
#include "game/roulette/RouletteWindow.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeSpanTexts.h"
#include "game/foundation/TimeSpan.h"
#include "game/localization/CompositeFormat.h"
#include "game/localization/ILocalizator.h"
#include "game/roulette/RepeatButton.h"
#include "game/roulette/RouletteLights.h"
#include "game/roulette/RouletteSlotsControl.h"
#include "game/roulette/RouletteVfxController.h"
#include "game/tutorial/TutorialSpotlight.h"

namespace game {

void RouletteWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("spinButton", spinButton);
    binder.Reference("offerParent", offerParent);
    binder.Reference("spinCountText", spinCountText);
    binder.Reference("spinCountSlider", spinCountSlider);
    binder.Reference("recoverGroup", recoverGroup);
    binder.Reference("recoverText", recoverText);
    binder.Reference("recoverTimeText", recoverTimeText);
    binder.Reference("hardPriceGroup", hardPriceGroup);
    binder.Reference("hardPriceText", hardPriceText);
    binder.Reference("startSpinningTutorGroup", startSpinningTutorGroup);
    binder.Reference("spotlight", spotlight);
    binder.Reference("slots", slots);
    binder.Reference("vfxController", vfxController);
    binder.Reference("lights", lights);
}

void RouletteWindow::Update() { Updated.Raise(GetScene().GetTime().DeltaTime()); }

void RouletteWindow::SetSpinCount(int count, int maxCount) {
    // The maximum is kept at 1 or more so the slider's range is not empty, while the text below
    // still shows the real cap: 3 of 5 reads "3/5".
    spinCountSlider->SetMaxValue(static_cast<float>(std::max(maxCount, 1)));
    spinCountSlider->SetValueWithoutNotify(static_cast<float>(count));
    const FormatArgument args[] = {count, maxCount};
    spinCountText->SetText(CompositeFormat("{0}/{1}", args));
}

void RouletteWindow::SetRecoverCount(int count) {
    recoverCount = count;
    ShowRecoverCount();
}

void RouletteWindow::ShowRecoverCount() {
    // Without a localizator the text stays empty, which clears the label.
    std::string text;
    if (Services().localizator != nullptr)
        Services().localizator->LocalizeTextFormat("RouletteWindow_recoverSpinFormat", recoverCount,
                                                   text);
    recoverText->SetText(std::move(text));
}

void RouletteWindow::SetRecoverTime(TimeSpan time) {
    const auto seconds = static_cast<int>(time.Ticks() / TimeSpan::TicksPerSecond);
    // Fractions of a second are cut off, so 12.9 s and 12.1 s both count as 12 and the label is
    // left alone. The field starts at -1, so even a first time of zero is written.
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    recoverTimeText->SetText(TimeSpanTexts::Duration(time, Services().localizator));
}

void RouletteWindow::SetActiveRecover(bool isActive) { recoverGroup->SetActive(isActive); }

void RouletteWindow::SetActiveStartSpinningTutorial(bool isActive) {
    // The group is the spotlight's target, so it is made active before the spotlight is shown. It
    // must have a parent, which is dereferenced here.
    startSpinningTutorGroup->SetActive(isActive);
    if (isActive)
        spotlight->Show(*startSpinningTutorGroup->Parent(), startSpinningTutorGroup);
    else
        spotlight->Hide();
}

void RouletteWindow::SetActiveHardPrice(bool isActive) { hardPriceGroup->SetActive(isActive); }

void RouletteWindow::SetHardPrice(const std::string& amount) { hardPriceText->SetText(amount); }

void RouletteWindow::SetLocalizator(ILocalizator* localizator) {
    DialogWindowBase::SetLocalizator(localizator);
    // Drops the subscription to the previous localizator first; a null one leaves the window with
    // none.
    languageChanged.Reset();
    if (localizator == nullptr) return;
    languageChanged = localizator->SubscribeLanguageChanged([this] { ShowRecoverCount(); });
}

}  // namespace game
