#pragma once

#include <optional>

#include "game/ads/AdVideoFeature.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Image;
class Node;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The full-screen card of the desktop stand-in video: a feature of the game advertised with a
// bouncing emoji over turning rays, a count-down and a progress bar; the close button appears
// only once the video has run to its end. A rewarded video counts down to its reward; an
// interstitial, which rewards nothing, only to its end.
class AdVideoWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "AdVideoWindow", .onTop = true, .dialog = true};

    // The video closes by itself (automated runs): raised once, `closesItselfAfter` seconds in.
    engine::Event<> CloseDue;

    void Play(const AdVideoFeature& feature, float lengthSeconds,
              std::optional<float> closesItselfAfter, bool rewarded);
    bool Ended() const { return ended; }
    bool CloseButtonShown() const;

    // "backdrop", "rays", "icon", "titleText", "messageText", "countdownGroup",
    // "countdownText", "closeGroup", "progress", "statusText" and the "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Update() override;

private:
    void ShowSecondsLeft();
    void End();
    std::string Localized(const char* key) const;

    engine::Image* backdrop = nullptr;
    engine::Node* rays = nullptr;
    engine::Node* icon = nullptr;
    engine::Text* iconText = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* messageText = nullptr;
    engine::Node* countdownGroup = nullptr;
    engine::Text* countdownText = nullptr;
    engine::Node* closeGroup = nullptr;
    engine::Slider* progress = nullptr;
    engine::Text* statusText = nullptr;

    float length = 1;
    float elapsed = 0;
    int shownSecondsLeft = -1;
    std::optional<float> closesItselfAfter;
    bool rewarded = true;
    bool ended = false;
    bool closeRaised = false;
};

}  // namespace game
