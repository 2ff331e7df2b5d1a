/*
 * Remembers what the bot tapped and, on each Check, appends a failure for every world rule found
 * broken. Control starts in Check, which stops early while the game has no universe to look at and
 * otherwise runs the cap, position and tap checks in turn. Only the list of pending taps lives on
 * between calls: NoteAction fills it, and CheckTapsAnswered looks each tapped object up again
 * through Find and drops it once it is answered or reported. Tapped objects are kept as bare
 * addresses that are compared with live views and never dereferenced, so an entry may outlast its
 * view.
 */
#include "autoplay/WorldWatch.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/app/MainController.h"
#include "game/data/EraData.h"
#include "game/level/BoxView.h"
#include "game/level/EggView.h"
#include "game/level/EraView.h"
#include "game/level/LevelSceneController.h"
#include "game/level/UnitView.h"
#include "game/world/EraController.h"
#include "game/world/UniverseController.h"

namespace autoplay {

namespace {

// How far past the field's edge a creature may be seen in a hop or a squash: a quarter of a
// creature's size, in world units.
constexpr float EdgeSlack = 0.25f;

}  // namespace

void WorldWatch::NoteAction(const BotAction& action) {
    if (action.fieldObject == nullptr) return;
    const std::optional<Seen> seen = Find(action.fieldObject);
    // When Find does not see the object, the tap is kept without a position, and later its mere
    // presence on the field counts as still shut.
    tapped.push_back({action.fieldObject, action.what, AnswerFrames,
                      seen ? std::optional(seen->position) : std::nullopt});
}

std::optional<WorldWatch::Seen> WorldWatch::Find(const void* object) const {
    auto* level = app.GetScene().FindComponent<game::LevelSceneController>();
    if (level == nullptr) return std::nullopt;
    for (std::size_t index = 0; index < 2; ++index) {
        const game::EraView& era = level->EraViewAt(index);
        for (const game::EggView* egg : era.Eggs()) {
            if (egg == object) return Seen{egg->Position(), egg->IsFalling()};
        }
        for (const game::BoxView* box : era.Boxes()) {
            if (box == object) return Seen{box->Position(), false};
        }
    }
    return std::nullopt;
}

void WorldWatch::Check(std::vector<RefereeFailure>& failures) {
    const game::MainController* main = app.GetScene().FindComponent<game::MainController>();
    // CheckFieldCaps dereferences the controller and its universe unchecked, so it must run behind
    // this guard. Pending taps are not counted down while this returns early.
    if (main == nullptr || main->IsLoading() || main->Universe() == nullptr) return;
    CheckFieldCaps(failures);
    CheckCreaturesOnField(failures);
    CheckTapsAnswered(failures);
}

void WorldWatch::CheckFieldCaps(std::vector<RefereeFailure>& failures) const {
    const game::MainController* main = app.GetScene().FindComponent<game::MainController>();
    const game::PlanetController& planet = main->Universe()->CurrentPlanet();
    for (const game::EraController* era : planet.EraControllers()) {
        // A field filled exactly to its cap passes: 16 objects of 16 are fine, 17 are reported.
        if (era->UnitsCount() > era->MaxUnitsCount()) {
            failures.push_back(
                {"world.fieldCap",
                 fmt::format("{} holds {} objects, more than its {}", era->Data().Id(),
                             era->UnitsCount(), era->MaxUnitsCount())});
        }
    }
}

void WorldWatch::CheckCreaturesOnField(std::vector<RefereeFailure>& failures) const {
    auto* level = app.GetScene().FindComponent<game::LevelSceneController>();
    if (level == nullptr) return;
    const engine::Rect area = level->WorldConstraintArea();
    for (std::size_t index = 0; index < 2; ++index) {
        const game::EraView& era = level->EraViewAt(index);
        // An era still in the middle of being shown is left out as well as a hidden one, so its
        // creatures are judged only once it has finished.
        if (!era.IsShown() || era.IsShowing()) continue;
        for (const game::UnitView* unit : era.Units()) {
            if (unit->IsCombining()) continue;
            const engine::Vector2 at = unit->Position();
            const float slackX = area.width * EdgeSlack / 4;
            const float slackY = area.height * EdgeSlack / 4;
            if (at.x < area.x - slackX || at.x > area.XMax() + slackX || at.y < area.y - slackY ||
                at.y > area.YMax() + slackY) {
                failures.push_back(
                    {"world.outsideField",
                     fmt::format("a creature stands at ({:.2f}, {:.2f}), outside the field "
                                 "({:.2f}, {:.2f})-({:.2f}, {:.2f})",
                                 at.x, at.y, area.x, area.y, area.XMax(), area.YMax())});
            }
        }
    }
}

// The countdown runs in checks, not seconds. A tap starts at 6; five checks that find the object
// shut bring it to 1, and the sixth reports it. The look-up comes before the decrement, so an
// object gone by the sixth check still counts as answered.
void WorldWatch::CheckTapsAnswered(std::vector<RefereeFailure>& failures) {
    // The field's views are pooled: a cracked egg's view may come back at once as the next egg,
    // falling in or standing elsewhere. Only the same view still standing where it was tapped
    // is the tapped egg or box left shut.
    constexpr float SamePlace = 0.01f;  // world units
    const auto stillShut = [&](const Tapped& tap) {
        const std::optional<Seen> seen = Find(tap.object);
        // With no level in the scene Find returns nothing, so pending taps are dropped as
        // answered.
        if (!seen || seen->falling) return false;
        return !tap.position ||
               engine::Vector2::Distance(seen->position, *tap.position) <= SamePlace;
    };
    for (auto tap = tapped.begin(); tap != tapped.end();) {
        if (!stillShut(*tap)) {
            // Erasing yields the following entry, so the iterator is advanced by hand only in the
            // branch that keeps the tap.
            tap = tapped.erase(tap);
        } else if (--tap->framesLeft <= 0) {
            failures.push_back({"world.tapUnanswered", fmt::format("{}: still shut {} frames later",
                                                                   tap->what, AnswerFrames)});
            tap = tapped.erase(tap);
        } else {
            ++tap;
        }
    }
}

}  // namespace autoplay
