#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class RectTransform;
class Template;
}  // namespace engine

namespace game {

// Dims a window around the control a tutorial step waits for and catches every touch outside
// it, so only that control and the window's spared controls (its close button: nobody is
// trapped) can be used; the back key is not touched. Around the target one sliced picture,
// the dim with a soft rounded hole, is drawn over a frame a little larger than the target;
// flat rectangles dim the rest, which the painter fills fast. Touches open exactly at the
// target while the drawn frame eases after it, so a moving target is followed smoothly. The
// spared controls are dimmed like the rest but still answer; the hand is drawn above the dim.
// Targets are read anew each frame; while the target is hidden everything is let through.
class TutorialSpotlight final : public engine::Component {
public:
    // Lights `target` until Hide; `pointer`, the hand on it when given, is drawn above the dim
    // when it has a Canvas (GUI/TutorialPointer has one).
    void Show(const engine::Node& target, const engine::Node* pointer);
    void Hide();
    bool IsShown() const { return shown; }

    // One rectangle of the cover, in the spotlight's local units: dimmed or clear, catching
    // touches or letting them through.
    struct Piece {
        engine::Rect rect;
        bool dimmed = true;
        bool catches = true;
    };
    // `area` cut into pieces: touches pass inside the `passing` rectangles and are caught
    // elsewhere; dimmed outside the `lit` ones, clear inside them. Where both hold, nothing is
    // left to cover.
    static std::vector<Piece> Cover(const engine::Rect& area,
                                    const std::vector<engine::Rect>& passing,
                                    const std::vector<engine::Rect>& lit);

    // "piece" (the template of one flat rectangle), "frame" (the image of the soft hole, a
    // sliced sprite whose opening leaves `padding` free around the target; it catches no
    // touches), "spared" (controls that stay usable), "color" (the dim), "padding" (the frame
    // around the target, in local units), "easeRate" (how fast the drawn frame follows a
    // moving target, per second of unscaled time).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    // After the window has moved its rows and run its tweens.
    void LateUpdate() override;

private:
    void Place(const std::vector<Piece>& pieces);
    void PlaceFrame(const engine::Rect& rect);
    void RaisePointer();
    void LowerPointer();
    std::optional<engine::Rect> LocalRectOf(const engine::Node& node) const;

    // Authored
    const engine::Template* pieceTemplate = nullptr;
    std::vector<engine::Node*> spared;
    engine::Color color{0.08f, 0.05f, 0.2f, 0.6f};
    engine::Image* frame = nullptr;
    float padding = 16;
    float easeRate = 12;

    // Running
    const engine::Node* target = nullptr;
    const engine::Node* pointer = nullptr;
    bool shown = false;
    std::optional<engine::Rect> drawnFrame;  // where the frame is drawn, easing to the target's
    std::vector<engine::Image*> pieces;      // grown as needed, hidden when unused
};

}  // namespace game
