#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

// The tutorial's pointer over the screen: a hand that bobs towards what to touch, or carries a
// creature's picture from one creature to its partner. While a guarded step waits, four dimmed
// rectangles cover the screen around the target and catch every touch there, so only the
// pointed control can be used (flat fills: about a quarter of a millisecond a frame on the
// software painter, bench/TutorialBench). Targets are world points read anew each frame; while
// the screen is busy (a dialog is open) or the target is gone the panel steps aside and lets
// every touch through.
class TutorialPanel final : public engine::Component {
public:
    using WorldTarget = std::function<std::optional<engine::Vector2>()>;
    // Which short text goes with the pointer.
    enum class Caption { TapEgg, MergeCreatures, TapButton, TapCreature };

    // How a pointer appears: the size of the hole that lets touches through (panel units),
    // whether touches outside it are caught, and how long it waits before it shows.
    struct PointerStyle {
        engine::Vector2 holeSize{132, 132};
        bool guardsTouches = true;
        float showDelay = 0;
    };

    // Points at `target`.
    void StartPointerTutorial(WorldTarget target, PointerStyle style, Caption caption);
    void StopPointerTutorial();
    // Carries `picture` from `from` to `to` over and over.
    void StartMergeTutorial(WorldTarget from, WorldTarget to, const engine::Sprite* picture);
    void StopMergeTutorial();
    // Asked every frame; true hides the panel and lets touches through.
    void SetScreenBusy(std::function<bool()> isBusy) { screenBusy = std::move(isBusy); }

    bool IsPointing() const { return mode != Mode::None; }
    // Whether the pointer, the dim and the touch guard are shown this frame.
    bool IsShown() const { return shown; }
    // Where touches still pass, in world units; empty while nothing is shown.
    engine::Rect HoleWorldRect() const;

    // "group" (the hand), "creatureGroup" and "creatureImage" (the carried picture),
    // "blockers" (four dimmed rectangles: top, bottom, left, right), "holeFrame" (drawn over
    // the hole: the dim with a soft rounded opening, catching no touches),
    // "caption" with "eggText", "mergeText", "buttonText", "creatureText"; "pingPongTime",
    // "pingPongOffset", "mergeTutorialLoopTime", "holePadding", "holeEaseRate".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Mode { None, Pointer, Merge };

    void Hide();
    void Place(engine::Node& node, engine::Vector2 local);
    void PlaceBlockers(const engine::Rect& hole);
    void PlaceCaption(const engine::Rect& hole);
    engine::Vector2 KeptOnScreen(engine::Vector2 fingertip) const;
    std::optional<engine::Vector2> LocalOf(const WorldTarget& target) const;
    engine::Rect PanelRect() const;

    // Authored
    engine::Node* _group = nullptr;
    engine::Node* _creatureGroup = nullptr;
    engine::Image* creatureImage = nullptr;
    std::vector<engine::RectTransform*> blockers;
    engine::RectTransform* holeFrame = nullptr;
    engine::RectTransform* caption = nullptr;
    engine::Node* eggText = nullptr;
    engine::Node* mergeText = nullptr;
    engine::Node* buttonText = nullptr;
    engine::Node* creatureText = nullptr;
    float _pingPongTime = 0.5f;
    engine::Vector2 _pingPongOffset{0, -24};
    float _mergeTutorialLoopTime = 1.6f;
    float holePadding = 24;
    float holeEaseRate = 12;  // per second, how fast the merge lesson's hole follows

    // Running
    Mode mode = Mode::None;
    WorldTarget from;
    WorldTarget to;
    PointerStyle style;
    Caption captionKind = Caption::TapEgg;
    float elapsed = 0;
    bool shown = false;
    engine::Rect hole{};
    std::function<bool()> screenBusy;
};

}  // namespace game
