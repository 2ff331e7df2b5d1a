/*
 * Registers the layout component classes with the engine's component registry, each under a string
 * spelled like its class. It is a flat list with no conditions, and no call uses the result of
 * another. The class is a template argument, so its header has to be included above. A new layout
 * component needs both its include and its own call here.
 */
#include "game/layout/LayoutComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/layout/AnchorMinMaxAspectAdaptationComponent.h"
#include "game/layout/AnchoredPositionAspectAdaptationComponent.h"
#include "game/layout/ChangeLayoutGroupAspectAdaptationComponent.h"
#include "game/layout/ChangeSpriteInImageAspectAdaptationComponent.h"
#include "game/layout/ContentSizeFitAspectAdaptationComponent.h"
#include "game/layout/GridLayoutGroupConstraintAspectAdaptationComponent.h"
#include "game/layout/GridLayoutGroupConstraintCountAspectAdaptationComponent.h"
#include "game/layout/GridLayoutGroupSellSizeAspectAdaptationComponent.h"
#include "game/layout/HorizontalLayoutGroupAspectAdaptationComponent.h"
#include "game/layout/HorizontalLayoutGroupPaddingAspectAdaptationComponent.h"
#include "game/layout/ParentChangeAspectAdaptationComponent.h"
#include "game/layout/PivotAspectAdaptationComponent.h"
#include "game/layout/RectOffsetsAdaptationComponent.h"
#include "game/layout/RotationAspectAdaptationComponent.h"
#include "game/layout/ScreenScalerMatchAspectAdaptationComponent.h"
#include "game/layout/ScrollViewOrientationAspectAdaptationComponent.h"
#include "game/layout/SetActiveAspectAdaptationComponent.h"
#include "game/layout/ShadowExtendHeight.h"
#include "game/layout/SizeDeltaAspectAdaptationComponent.h"
#include "game/layout/TextSizeAspectAdaptationComponent.h"
#include "game/layout/TopBlackLineControl.h"
#include "game/layout/TransformScaleAdaptationComponent.h"

namespace game {

// Works on a registry the caller has already made and keeps no reference to it itself.
void RegisterLayoutComponents(engine::ComponentRegistry& registry) {
    // The class and the string are separate arguments: renaming the class does not change the
    // string, and templates that use the name depend on the string staying as it is.
    registry.Register<AnchorMinMaxAspectAdaptationComponent>(
        "AnchorMinMaxAspectAdaptationComponent");
    registry.Register<AnchoredPositionAspectAdaptationComponent>(
        "AnchoredPositionAspectAdaptationComponent");
    registry.Register<ChangeLayoutGroupAspectAdaptationComponent>(
        "ChangeLayoutGroupAspectAdaptationComponent");
    registry.Register<ChangeSpriteInImageAspectAdaptationComponent>(
        "ChangeSpriteInImageAspectAdaptationComponent");
    registry.Register<ContentSizeFitAspectAdaptationComponent>(
        "ContentSizeFitAspectAdaptationComponent");
    registry.Register<GridLayoutGroupConstraintAspectAdaptationComponent>(
        "GridLayoutGroupConstraintAspectAdaptationComponent");
    registry.Register<GridLayoutGroupConstraintCountAspectAdaptationComponent>(
        "GridLayoutGroupConstraintCountAspectAdaptationComponent");
    // The spelling SellSize is part of the registered name, so templates have to use it letter for
    // letter.
    registry.Register<GridLayoutGroupSellSizeAspectAdaptationComponent>(
        "GridLayoutGroupSellSizeAspectAdaptationComponent");
    // Alignment with spacing and padding are two separate components, so a group can adapt one
    // without the other.
    registry.Register<HorizontalLayoutGroupAspectAdaptationComponent>(
        "HorizontalLayoutGroupAspectAdaptationComponent");
    registry.Register<HorizontalLayoutGroupPaddingAspectAdaptationComponent>(
        "HorizontalLayoutGroupPaddingAspectAdaptationComponent");
    // This one can move a node other than its own, since its sets may name a target by path.
    registry.Register<ParentChangeAspectAdaptationComponent>(
        "ParentChangeAspectAdaptationComponent");
    registry.Register<PivotAspectAdaptationComponent>("PivotAspectAdaptationComponent");
    // This name and TransformScaleAdaptationComponent lack the word Aspect that their neighbours
    // carry, so the strings cannot be built from one pattern.
    registry.Register<RectOffsetsAdaptationComponent>("RectOffsetsAdaptationComponent");
    registry.Register<RotationAspectAdaptationComponent>("RotationAspectAdaptationComponent");
    // Acts on a canvas scaler found on its own node and does nothing without one, so it belongs on
    // the node that has the scaler.
    registry.Register<ScreenScalerMatchAspectAdaptationComponent>(
        "ScreenScalerMatchAspectAdaptationComponent");
    registry.Register<ScrollViewOrientationAspectAdaptationComponent>(
        "ScrollViewOrientationAspectAdaptationComponent");
    registry.Register<SetActiveAspectAdaptationComponent>("SetActiveAspectAdaptationComponent");
    registry.Register<SizeDeltaAspectAdaptationComponent>("SizeDeltaAspectAdaptationComponent");
    registry.Register<TextSizeAspectAdaptationComponent>("TextSizeAspectAdaptationComponent");
    registry.Register<TransformScaleAdaptationComponent>("TransformScaleAdaptationComponent");
    // This name and the next do not end in Component; they too are the plain class names.
    registry.Register<ShadowExtendHeight>("ShadowExtendHeight");
    registry.Register<TopBlackLineControl>("TopBlackLineControl");
}

}  // namespace game
