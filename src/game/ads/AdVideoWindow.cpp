/*
 * Runs the card of a simulated video from one clock, `elapsed`, which Play sets to zero and Update
 * advances by the scene's delta time. Until the end, Update moves the progress bar and the
 * count-down; then End swaps the count-down for the close group, once per showing. The rays and
 * the icon keep moving after that. BindProperties must have filled the node pointers before Play
 * or Update runs, since both use them unchecked.
 */
#include "game/ads/AdVideoWindow.h"

#include <cmath>

#include "engine/app/App.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"

namespace game {

namespace {
constexpr float RaysDegreesPerSecond = 24;
constexpr float PulsesPerSecond = 1.3f;
}  // namespace

void AdVideoWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("backdrop", backdrop);
    binder.Reference("rays", rays);
    binder.Reference("icon", icon);
    binder.Reference("iconText", iconText);
    binder.Reference("titleText", titleText);
    binder.Reference("messageText", messageText);
    binder.Reference("countdownGroup", countdownGroup);
    binder.Reference("countdownText", countdownText);
    binder.Reference("closeGroup", closeGroup);
    binder.Reference("progress", progress);
    binder.Reference("statusText", statusText);
}

std::string AdVideoWindow::Localized(const char* key) const {
    const ILocalizator* localizator = Services().localizator;
    return localizator != nullptr ? localizator->Text(key) : std::string(key);
}

void AdVideoWindow::Play(const AdVideoFeature& feature, float lengthSeconds,
                         std::optional<float> closesItself, bool rewardedVideo) {
    rewarded = rewardedVideo;
    // The floor keeps `elapsed / length` in Update from dividing by zero: a length of 0 plays as
    // 0.1 seconds.
    length = std::max(lengthSeconds, 0.1f);
    elapsed = 0;
    ended = false;
    closeRaised = false;
    closesItselfAfter = closesItself;
    backdrop->SetSprite(&GetApp().GetResources().GetSprite(feature.backdropSprite));
    iconText->SetText(feature.emoji);
    titleText->SetText(Localized(feature.titleKey));
    messageText->SetText(Localized(feature.messageKey));
    countdownGroup->SetActive(true);
    closeGroup->SetActive(false);
    progress->SetValueWithoutNotify(0);
    // No real count is negative, so -1 forces the next call to write the texts, even when the new
    // video starts at the number the last one stopped on.
    shownSecondsLeft = -1;
    ShowSecondsLeft();
}

bool AdVideoWindow::CloseButtonShown() const { return closeGroup->ActiveSelf(); }

void AdVideoWindow::ShowSecondsLeft() {
    // Rounds up, so a 5 second video at 4.2 seconds still shows 1, and 0 appears only when the
    // time is up.
    const int secondsLeft = static_cast<int>(std::ceil(std::max(length - elapsed, 0.0f)));
    if (secondsLeft == shownSecondsLeft) return;
    shownSecondsLeft = secondsLeft;
    countdownText->SetText(std::to_string(secondsLeft));
    std::string status;
    const ILocalizator* localizator = Services().localizator;
    if (localizator != nullptr) {
        localizator->LocalizeTextFormat(
            rewarded ? "AdVideoWindow_rewardInFormat" : "AdVideoWindow_adEndsInFormat", secondsLeft,
            status);
    }
    statusText->SetText(status);
}

void AdVideoWindow::End() {
    ended = true;
    progress->SetValueWithoutNotify(1);
    countdownGroup->SetActive(false);
    closeGroup->SetActive(true);
    statusText->SetText(
        Localized(rewarded ? "AdVideoWindow_rewardEarned" : "AdVideoWindow_adEnded"));
}

void AdVideoWindow::Update() {
    DialogWindowBase::Update();
    const float deltaTime = GetScene().GetTime().DeltaTime();
    elapsed += deltaTime;
    rays->SetLocalRotation(rays->LocalRotation() - RaysDegreesPerSecond * deltaTime);
    // The icon's size swings between 0.93 and 1.07, 1.3 times a second. Its tilt below leaves out
    // the factor 2 and so swings at half that rate.
    const float wave = std::sin(elapsed * PulsesPerSecond * 2 * engine::Mathf::Pi);
    const float scale = 1 + 0.07f * wave;
    icon->SetLocalScale({scale, scale});
    icon->SetLocalRotation(6 * std::sin(elapsed * PulsesPerSecond * engine::Mathf::Pi));
    if (!ended) {
        progress->SetValueWithoutNotify(engine::Mathf::Clamp01(elapsed / length));
        ShowSecondsLeft();
        // End comes after ShowSecondsLeft so that its closing status text replaces the
        // count-down's and stays.
        if (elapsed >= length) End();
    }
    // Checked apart from `ended`: a time beyond the length closes a finished video, a shorter one
    // cuts it off with Ended() still false. The flag is set before the event, so a handler that
    // calls Play keeps its fresh state.
    if (closesItselfAfter && !closeRaised && elapsed >= *closesItselfAfter) {
        closeRaised = true;
        CloseDue();
    }
}

}  // namespace game
