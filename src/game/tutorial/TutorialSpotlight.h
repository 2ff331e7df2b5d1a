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
// trapped) can be used; the back key is not touched. The dim is a few flat rectangles, which
// the painter fills fast. The hand on the control is drawn below the dim, so the area it
// covers stays lit too; where it reaches past the control, clear pieces still catch touches.
// Targets are read anew each frame; while the target is hidden everything is let through.
class TutorialSpotlight final : public engine::Component {
public:
    // Lights `target` (and `pointer`, the hand on it, when given) until Hide.
    void Show(const engine::Node& target, const engine::Node* pointer);
    void Hide();
    bool IsShown() const { return shown; }

    // One rectangle of the cover, in the spotlight's local units: dimmed, or clear but still
    // catching touches.
    struct Piece {
        engine::Rect rect;
        bool dimmed = true;
    };
    // `area` less the `open` rectangles, cut into pieces: dimmed outside the `lit` ones, clear
    // inside them.
    static std::vector<Piece> Cover(const engine::Rect& area, const std::vector<engine::Rect>& open,
                                    const std::vector<engine::Rect>& lit);

    // "piece" (the template of one flat rectangle), "spared" (controls that stay usable),
    // "color" (the dim), "padding" (lit around the target, in local units).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    // After the window has moved its rows and run its tweens.
    void LateUpdate() override;

private:
    void Place(const std::vector<Piece>& pieces);
    std::optional<engine::Rect> LocalRectOf(const engine::Node& node) const;

    // Authored
    const engine::Template* pieceTemplate = nullptr;
    std::vector<engine::Node*> spared;
    engine::Color color{0.08f, 0.05f, 0.2f, 0.6f};
    float padding = 8;

    // Running
    const engine::Node* target = nullptr;
    const engine::Node* pointer = nullptr;
    bool shown = false;
    std::vector<engine::Image*> pieces;  // grown as needed, hidden when unused
};

}  // namespace game
