#pragma once

#include "game/states/EraObjectStateBase.h"

namespace game {

// An egg lying on an era field, waiting to hatch.
class EggState final : public EraObjectStateBase {
public:
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);
};

}  // namespace game
