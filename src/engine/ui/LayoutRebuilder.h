#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class RectTransform;

// Runs layout: what changed marks its layout root (the topmost of an unbroken chain of layout
// groups above it, or itself when it sizes itself), and once per frame every marked root is
// rebuilt. A rebuild asks every element for its width bottom-up, sets widths top-down, then
// does the same for heights, so a wrapped label knows its width before it reports its height.
//
// A rebuild does only what the marks need: the marked rectangles are measured again, and so is
// each group above them while the sizes it reports change (one longer label changes its row's
// preferred width, but a list whose width its parent fixes stops there). The groups whose
// children's sizes changed place their children again, and only children whose size changed
// are laid out further down; everything else keeps its place.
class LayoutRebuilder final {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out this subtree now, all of it, instead of at the end of the frame (a dialog that
    // resizes to a text it was just given).
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Rebuilds every marked root under `root`; the canvas calls it once per frame.
    static void RebuildMarked(RectTransform& root);
    // True while a rebuild runs (rectangles are then placed once at its end).
    static bool IsRebuilding();

private:
    // How much of a rectangle is placed at the end of a rebuild (more includes less).
    enum class Placing : std::uint8_t { Self = 1, Children = 2, Subtree = 3 };

    // What one rebuild of a layout root has found and must still place.
    struct Pass {
        RectTransform& root;
        std::vector<RectTransform*> dirty;    // marked, deepest first
        std::vector<RectTransform*> resized;  // width changed in the horizontal pass, in order
        std::vector<std::pair<RectTransform*, Placing>> toPlace;
    };

    static void Rebuild(RectTransform& layoutRoot);
    static void FlagPath(RectTransform& rect, const RectTransform& root);
    // Places the rectangle once at the end of the rebuild.
    static void Queue(Pass& pass, RectTransform& rect, Placing placing);
    static Placing PlacingOfResized(const RectTransform& rect);
    static void CollectDirty(RectTransform& rect, std::vector<RectTransform*>& dirty);
    // Clears what one axis' pass used, or (all) everything the rebuild used.
    static void ClearFlags(RectTransform& rect, bool all);
    // Measures the rectangle's own elements (children are current); true when its sizes changed.
    static bool Measure(RectTransform& rect, int axis);
    // Marks the groups above `rect` for placing while the sizes they report change.
    static void PropagateUp(Pass& pass, RectTransform& rect, bool changed, int axis);
    static void ControlMarked(Pass& pass, RectTransform& rect, int axis);
    static void ControlChanged(Pass& pass, RectTransform& rect, int axis);
    // The whole subtree, children first.
    static void CalculateInputs(RectTransform& rect, int axis);
    static void RunControllers(RectTransform& rect, int axis);
    // The whole subtree, parents first.
    static void Control(RectTransform& rect, int axis);
};

}  // namespace engine
