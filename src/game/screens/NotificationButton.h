#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

// A panel button that can be shown or hidden (it unlocks with progress) and carries a badge
// that calls the player's attention to something new behind it.
class NotificationButton final : public engine::Component {
public:
    engine::Event<> Clicked;

    void SetVisible(bool isVisible);
    bool IsVisible() const;
    void SetActiveNotification(bool isActive);
    bool HasNotification() const;
    engine::Button& GetButton() const { return *button; }

    // "button", "badge" (optional: a button without one shows none).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Button* button = nullptr;
    engine::Node* badge = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace game
