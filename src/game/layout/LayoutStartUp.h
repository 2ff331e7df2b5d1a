#pragma once

namespace game {

struct StartUpContext;

// Makes the aspect controller on the device screen, measures it once and every frame after on
// the main component, and reads the layout settings from "AspectAdaptationSettings". Needs
// nothing before it; the window facade hands both to every window.
void StartAspectAdaptation(StartUpContext& context);
// Hands the settings, then the aspect controller, to the layout components of the window stack
// itself (its canvas scaler), which is not a window. Needs the window stack.
void AdaptWindowStack(StartUpContext& context);

}  // namespace game
