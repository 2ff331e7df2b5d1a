#pragma once

namespace engine {

// A component that sets rectangles during a layout rebuild: a layout group sets its children's,
// a size fitter its own. Widths are set for the whole tree before any height.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // True for controllers that size their own rectangle; they run before the node's groups.
    virtual bool ControlsOwnRect() const { return false; }
    // True for layout groups, whose children are laid out as part of the same rebuild.
    virtual bool ControlsChildren() const { return false; }
};

}  // namespace engine
