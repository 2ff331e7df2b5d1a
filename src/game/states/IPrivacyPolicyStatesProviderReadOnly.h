#pragma once

#include "game/states/IPrivacyPolicyStates.h"
#include "game/states/IPrivacyPolicyStatesSaver.h"

namespace game {

// Gives the privacy-policy consent once loaded, and saves it.
class IPrivacyPolicyStatesProviderReadOnly : public IPrivacyPolicyStatesSaver {
public:
    virtual IPrivacyPolicyStates& States() const = 0;
};

}  // namespace game
