/*
 * Ties a component to one controller at a time through a single subscription, which is dropped on
 * a change of controller and on destruction.
 */
#include "game/layout/BaseAspectAdaptationListener.h"

#include "game/layout/AspectAdaptationController.h"

namespace game {

void BaseAspectAdaptationListener::SetController(AspectAdaptationController* given) {
    // Ended before the null check, so passing null also stops the updates from the previous
    // controller.
    aspectUpdated.Reset();
    controller = given;
    if (controller == nullptr) return;
    aspectUpdated =
        controller->AspectUpdated.Subscribe([this](double aspect) { AspectUpdated(aspect); });
    AspectUpdated(controller->Aspect());
}

void BaseAspectAdaptationListener::OnDestroy() { aspectUpdated.Reset(); }

}  // namespace game
