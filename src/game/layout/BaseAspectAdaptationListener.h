#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "game/layout/IAspectAdaptationListener.h"

namespace game {

// A scene component that follows the screen's aspect ratio: once it has the controller it is
// told the last measured ratio at once and every changed one after, until it is destroyed.
class BaseAspectAdaptationListener : public engine::Component, public IAspectAdaptationListener {
public:
    void SetController(AspectAdaptationController* controller) override;

protected:
    virtual void AspectUpdated(double aspect) = 0;
    AspectAdaptationController* Controller() const { return controller; }
    void OnDestroy() override;

private:
    AspectAdaptationController* controller = nullptr;
    engine::Subscription aspectUpdated;
};

}  // namespace game
