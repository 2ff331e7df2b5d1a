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
    if (action.fieldObject != nullptr)
        tapped.push_back({action.fieldObject, action.what, AnswerFrames});
}

void WorldWatch::Check(std::vector<RefereeFailure>& failures) {
    const game::MainController* main = app.GetScene().FindComponent<game::MainController>();
    if (main == nullptr || main->IsLoading() || main->Universe() == nullptr) return;
    CheckFieldCaps(failures);
    CheckCreaturesOnField(failures);
    CheckTapsAnswered(failures);
}

void WorldWatch::CheckFieldCaps(std::vector<RefereeFailure>& failures) const {
    const game::MainController* main = app.GetScene().FindComponent<game::MainController>();
    const game::PlanetController& planet = main->Universe()->CurrentPlanet();
    for (const game::EraController* era : planet.EraControllers()) {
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

void WorldWatch::CheckTapsAnswered(std::vector<RefereeFailure>& failures) {
    auto* level = app.GetScene().FindComponent<game::LevelSceneController>();
    if (level == nullptr) return;
    const auto stillThere = [&](const void* object) {
        for (std::size_t index = 0; index < 2; ++index) {
            const game::EraView& era = level->EraViewAt(index);
            for (const game::EggView* egg : era.Eggs()) {
                if (egg == object) return true;
            }
            for (const game::BoxView* box : era.Boxes()) {
                if (box == object) return true;
            }
        }
        return false;
    };
    for (auto tap = tapped.begin(); tap != tapped.end();) {
        if (!stillThere(tap->object)) {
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
