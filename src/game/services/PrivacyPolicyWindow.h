#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
}

namespace game {

// Asks the player to accept the privacy policy and the terms of use, with a link to each.
class PrivacyPolicyWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "PrivacyPolicyWindow", .onTop = true, .dialog = true};

    engine::Event<> AcceptClicked;
    engine::Event<> PolicyClicked;
    engine::Event<> TermsClicked;

    engine::Button& AcceptButton() const { return *acceptButton; }
    engine::Button& PolicyButton() const { return *policyButton; }
    engine::Button& TermsButton() const { return *termsButton; }

    // "acceptButton", "policyButton", "termsButton".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Button* acceptButton = nullptr;
    engine::Button* policyButton = nullptr;
    engine::Button* termsButton = nullptr;
    std::vector<engine::Subscription> clicks;
};

}  // namespace game
