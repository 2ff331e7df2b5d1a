#pragma once

namespace game {

struct StartUpBasics;
struct GuiHandles;
struct LayoutHandles;

// Makes the aspect controller on the device screen, measures it once and every frame after on
// the main component, and reads the layout settings from "AspectAdaptationSettings". The
// window facade hands both to every window.
void StartAspectAdaptation(StartUpBasics& basics, LayoutHandles& layout);
// Hands the settings, then the aspect controller, to the layout components of the window stack
// itself (its canvas scaler), which is not a window.
void AdaptWindowStack(const GuiHandles& gui, const LayoutHandles& layout);

}  // namespace game
