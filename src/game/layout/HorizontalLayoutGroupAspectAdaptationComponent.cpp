/*
 * Reads child alignment and spacing from an authored set and puts them on the horizontal layout
 * group that Group() returns. Reading only fills the set; the group changes when a set is applied.
 */
#include "game/layout/HorizontalLayoutGroupAspectAdaptationComponent.h"

namespace game {

void HorizontalLayoutGroupAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, HorizontalLayoutGroupAspectAdaptationComponentParametrs& set) {
    // Names must match exactly. A whole number works too, compared with the numeric value of each
    // listed option, and an absent field keeps UpperLeft.
    reader.Enum("ChildAlignment", set.ChildAlignment,
                {{"UpperLeft", engine::Alignment::UpperLeft},
                 {"UpperCenter", engine::Alignment::UpperCenter},
                 {"UpperRight", engine::Alignment::UpperRight},
                 {"MiddleLeft", engine::Alignment::MiddleLeft},
                 {"MiddleCenter", engine::Alignment::MiddleCenter},
                 {"MiddleRight", engine::Alignment::MiddleRight},
                 {"LowerLeft", engine::Alignment::LowerLeft},
                 {"LowerCenter", engine::Alignment::LowerCenter},
                 {"LowerRight", engine::Alignment::LowerRight}});
    reader.Number("Spacing", set.Spacing);
}

void HorizontalLayoutGroupAspectAdaptationComponent::ApplyParametrs(
    const HorizontalLayoutGroupAspectAdaptationComponentParametrs& set) {
    Group().SetChildAlignment(set.ChildAlignment);
    Group().SetSpacing(set.Spacing);
}

void HorizontalLayoutGroupAspectAdaptationComponent::SaveParametrs(
    HorizontalLayoutGroupAspectAdaptationComponentParametrs& set) {
    // The cast only marks the parameter as used; saving leaves the set's values as they were.
    static_cast<void>(set);  // set by hand
}

}  // namespace game
