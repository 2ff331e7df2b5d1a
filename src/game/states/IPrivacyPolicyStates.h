#pragma once

namespace game {

// Whether the player accepted the privacy policy and the terms of use.
class IPrivacyPolicyStates {
public:
    virtual ~IPrivacyPolicyStates() = default;
    virtual bool Accepted() const = 0;
    virtual void SetAccepted(bool accepted) = 0;
};

}  // namespace game
