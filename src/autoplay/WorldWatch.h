#pragma once

#include <string>
#include <vector>

#include "autoplay/BotAction.h"
#include "autoplay/RefereeFailure.h"

namespace engine {
class App;
}

namespace autoplay {

// The world rules: no field of the planet on screen holds more objects than its cap, no creature
// stands outside the field it walks on, and every egg and box the bot taps answers (cracks,
// opens) within a few frames.
class WorldWatch final {
public:
    // Frames after its tap by which an egg or box has gone from the field.
    static constexpr int AnswerFrames = 6;

    explicit WorldWatch(engine::App& app) : app(app) {}

    void NoteAction(const BotAction& action);
    void Check(std::vector<RefereeFailure>& failures);

private:
    void CheckFieldCaps(std::vector<RefereeFailure>& failures) const;
    void CheckCreaturesOnField(std::vector<RefereeFailure>& failures) const;
    void CheckTapsAnswered(std::vector<RefereeFailure>& failures);

    struct Tapped {
        const void* object;
        std::string what;  // the bot's touch, as it announced it
        int framesLeft;
    };

    engine::App& app;
    std::vector<Tapped> tapped;
};

}  // namespace autoplay
