#pragma once

namespace engine {

class RectTransform;

// Runs layout: what changed marks its layout root (the topmost of an unbroken chain of layout
// groups above it, or itself when it sizes itself), and once per frame every marked root is
// rebuilt. A rebuild asks every element for its width bottom-up, sets widths top-down, then
// does the same for heights, so a wrapped label knows its width before it reports its height.
class LayoutRebuilder final {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out this subtree now instead of at the end of the frame (a dialog that resizes to a
    // text it was just given).
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Rebuilds every marked root under `root`; the canvas calls it once per frame.
    static void RebuildMarked(RectTransform& root);
    // True while a rebuild runs (rectangles are then placed once at its end).
    static bool IsRebuilding();

private:
    static void CalculateInputs(RectTransform& rect, int axis);
    static void Control(RectTransform& rect, int axis);
};

}  // namespace engine
