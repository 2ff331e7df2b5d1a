/*
 * Passes the inner button's clicks on as its own event, and uses the active flags of its node and
 * badge as the only record of being visible or notified.
 */
#include "game/screens/NotificationButton.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"

namespace game {

void NotificationButton::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("button", button);
    binder.OptionalReference("badge", badge);
}

void NotificationButton::Awake() {
    // The subscription is kept in a member, so it is held as long as this component.
    subscriptions.push_back(button->Clicked.Subscribe([this] { Clicked.Raise(); }));
}

void NotificationButton::SetVisible(bool isVisible) { GetNode().SetActive(isVisible); }

bool NotificationButton::IsVisible() const { return GetNode().ActiveSelf(); }

void NotificationButton::SetActiveNotification(bool isActive) {
    if (badge != nullptr) badge->SetActive(isActive);
}

bool NotificationButton::HasNotification() const { return badge != nullptr && badge->ActiveSelf(); }

}  // namespace game
