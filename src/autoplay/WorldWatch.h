#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/BotAction.h"
#include "autoplay/RefereeFailure.h"
#include "engine/core/Vector2.h"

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

    // Where the egg or box `object` stands on a shown field and whether it is falling; nothing
    // when no shown field holds it.
    struct Seen {
        engine::Vector2 position;
        bool falling;
    };
    std::optional<Seen> Find(const void* object) const;

    struct Tapped {
        const void* object;
        std::string what;  // the bot's touch, as it announced it
        int framesLeft;
        std::optional<engine::Vector2> position;  // where it stood when tapped
    };

    engine::App& app;
    std::vector<Tapped> tapped;
};

}  // namespace autoplay
