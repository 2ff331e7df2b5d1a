#pragma once

namespace game {

// Loads the saved privacy-policy consent at start.
class IPrivacyPolicyStatesProvider {
public:
    virtual ~IPrivacyPolicyStatesProvider() = default;
    virtual void Load() = 0;
};

}  // namespace game
