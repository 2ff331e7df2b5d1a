#pragma once

#include "game/states/IPrivacyPolicyStates.h"

namespace game {

class JsonNode;
class JsonWriter;

// The saved root "PrivacyPolicyStates"; while not accepted the policy is asked at every start.
class PrivacyPolicyStates final : public IPrivacyPolicyStates {
public:
    bool Accepted() const override { return _accepted; }
    void SetAccepted(bool accepted) override { _accepted = accepted; }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_accepted", _accepted);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    bool _accepted = false;
};

}  // namespace game
