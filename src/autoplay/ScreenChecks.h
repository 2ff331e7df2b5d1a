#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/RefereeFailure.h"
#include "engine/core/Rect.h"

namespace engine {
class App;
class Node;
}  // namespace engine

namespace autoplay {

// The rules every screen keeps, read off the scene as it would be drawn now: no two touchable
// controls lie partly over each other (outside what a layout group packs tighter on purpose),
// every touchable control lies inside the screen's safe area, no text spills out of its box,
// cuts a word or shows a raw localization key or a placeholder, and a dialog's dim covers the
// whole screen below it. Used by the referee while the bot plays and by the screen tour.
class ScreenChecks final {
public:
    explicit ScreenChecks(engine::App& app) : app(app) {}

    std::vector<RefereeFailure> Run() const;

    void CheckTouchableControls(std::vector<RefereeFailure>& failures) const;
    void CheckTexts(std::vector<RefereeFailure>& failures) const;
    void CheckDialogDims(std::vector<RefereeFailure>& failures) const;

    // "EraPanel/Safe/Bottom/Main/Map": the node's path from the window it belongs to.
    static std::string PathOf(const engine::Node& node);
    // A text a player should never read: a localization key ("Common_ok"), an unfilled "{0}" or
    // a template's stand-in ("New Text").
    static bool IsRawKeyOrPlaceholder(const std::string& text);

private:
    // The node's rectangle in screen pixels from the top-left corner, cut to the scroll views
    // (masks) it lies in; none when it has no rectangle or nothing of it shows.
    std::optional<engine::Rect> ShownPixels(const engine::Node& node) const;
    // Whether a touch somewhere on the rectangle reaches the node (it is not covered whole).
    bool Touchable(const engine::Node& node, const engine::Rect& pixels) const;
    std::vector<const engine::Node*> WindowRoots() const;

    engine::App& app;
};

}  // namespace autoplay
