#pragma once

namespace game {

// Writes the privacy-policy consent to the preference store after a change that must survive.
class IPrivacyPolicyStatesSaver {
public:
    virtual ~IPrivacyPolicyStatesSaver() = default;
    virtual void Save() = 0;
};

}  // namespace game
