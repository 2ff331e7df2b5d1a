/*
 * Passes axis 0 for widths and axis 1 for heights to the shared row-or-column code, after the
 * LayoutGroup step when widths are measured.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalculateAlongAxis(1); }

void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }

void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

}  // namespace engine
