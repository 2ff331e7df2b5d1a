#pragma once

#include <string>

#include "game/world/IFieldFeedback.h"

namespace engine {
class App;
}

namespace game {

// The sounds of the field, from the synthesised clips: a crack when an egg hatches, a pop when
// a box opens, a chime when creatures merge, a click when a creature is touched or acts.
class FieldFeedback final : public IFieldFeedback {
public:
    explicit FieldFeedback(engine::App& app) : app(app) {}

    void EggCracked() override { Play("crack", 1.0f); }
    void BoxOpened() override { Play("pop", 0.9f); }
    void UnitsMerged() override { Play("merge", 1.0f); }
    void UnitAction(const std::string& unitDataId) override;

private:
    void Play(const char* clip, float volume);

    engine::App& app;
};

}  // namespace game
