#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Node.h"

namespace engine {

// Fits its node's rectangle to the screen's safe area (clear of notches and rounded corners)
// so that what is inside stays visible and touchable; full-screen backgrounds go outside it.
// Put it on a direct child of a root canvas. The safe area is the scene's (the whole screen
// on the desktop; tests and devices set it).
class SafeArea final : public Component {
public:
    // The safe area in screen pixels from the top-left corner.
    static Rect ScreenSafeArea(const Scene& scene);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Fit();

    Rect applied{-1, -1, -1, -1};
};

}  // namespace engine
