#pragma once

#include "game/states/EraObjectStateBase.h"

namespace game {

// An egg lying on an era field, waiting to hatch.
class EggState final : public EraObjectStateBase {
public:
    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        BaseMembers(visit);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);
};

}  // namespace game
