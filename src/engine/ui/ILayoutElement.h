#pragma once

namespace engine {

// A component that tells layout groups and size fitters how big its node wants to be. A
// negative value means "no opinion" and leaves the decision to other elements on the node.
// Horizontal input is always asked for before vertical input, so a wrapped label can measure
// its height for the width it was just given.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // Among several elements on one node the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
