#pragma once

#include <memory>

#include "game/states/IMissionsStates.h"
#include "game/states/Mission.h"

namespace game {

// The saved root "MissionsStates": the running or finished-but-unclaimed mission. With no
// mission an empty mission object is written; the provider turns it back into none on loading.
class MissionsStates final : public IMissionsStates {
public:
    Mission* CurrentMission() const override { return _currentMission.get(); }
    void SetCurrentMission(std::unique_ptr<Mission> mission) override {
        _currentMission = std::move(mission);
    }

    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    std::unique_ptr<Mission> _currentMission;
};

}  // namespace game
