/*
 * Passes the four layout steps on to the shared row-or-column base, with axis 0 for the horizontal
 * steps and 1 for the vertical.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalculateAlongAxis(1); }

void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }

void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

}  // namespace engine
