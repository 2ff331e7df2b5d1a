/*
 * Takes a snapshot of the running scene as JSON text. It starts from a complete object of default
 * values, then fills in what the scene's components can tell at this moment, so a reader finds the
 * same keys whether the game is loading or in play. World positions pass through one conversion,
 * which needs the level controller.
 */
#include "game/app/ScreenProbe.h"

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/app/MainController.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/level/EggView.h"
#include "game/level/EraView.h"
#include "game/level/LevelSceneController.h"
#include "game/level/UnitView.h"
#include "game/services/PrivacyPolicyWindow.h"
#include "game/tutorial/TutorialPanel.h"

namespace game {

std::string ScreenProbe::Describe() const {
    engine::Scene& scene = app.GetScene();
    const engine::Vector2 screen = scene.ScreenSize();
    // Each inner pair starts with a string, so the outer list becomes a JSON object, while the two
    // numbers of "screen" become an array.
    nlohmann::json described = {{"screen", {screen.x, screen.y}},
                                {"paused", app.IsPaused()},
                                {"loading", true},
                                {"privacyAccept", nullptr},
                                {"tutorialPointer", nullptr},
                                {"units", nlohmann::json::array()},
                                {"eggs", nlohmann::json::array()},
                                {"soft", nullptr},
                                {"dialogs", 0}};
    const MainController* main = scene.FindComponent<MainController>();
    const LevelSceneController* level = scene.FindComponent<LevelSceneController>();
    // The level controller converts the points and the main one gives the state; without both, the
    // defaults go out, with "loading" still true.
    if (main == nullptr || level == nullptr) return described.dump();
    described["loading"] = main->IsLoading();
    // World points (y up) as the pixels a touch lands on (y down).
    const auto touchPoint = [&](engine::Vector2 world) {
        // On an 800 by 600 screen a relative position of (0.25, 0.75) becomes (200, 150): y is
        // flipped because 1 - 0.75 leaves a quarter of the height from the top.
        const RelativeScreenPosition relative = level->GetScreenRelativePosition(world);
        return nlohmann::json::array({relative.x * screen.x, (1 - relative.y) * screen.y});
    };
    const auto* privacy = scene.FindComponent<PrivacyPolicyWindow>();
    // A window that is found but already destroyed counts as absent, so "privacyAccept" stays
    // null.
    if (privacy != nullptr && !privacy->IsDestroyed()) {
        const engine::RectTransform* button =
            privacy->AcceptButton().GetNode().AttachedRectTransform();
        if (button != nullptr)
            described["privacyAccept"] = touchPoint(button->WorldRect().Center());
    }
    const auto* tutorial = scene.FindComponent<TutorialPanel>();
    if (tutorial != nullptr && tutorial->IsShown() && tutorial->IsPointing()) {
        described["tutorialPointer"] = touchPoint(tutorial->HoleWorldRect().Center());
    }
    if (level->EraViewsCount() > 0) {
        // The second view is taken only when there are at least two and the first is not shown; a
        // single view is used even while hidden.
        const EraView& era = level->EraViewsCount() > 1 && !level->EraViewAt(0).IsShown()
                                 ? level->EraViewAt(1)
                                 : level->EraViewAt(0);
        for (const UnitView* unit : era.Units())
            described["units"].push_back(touchPoint(unit->Position()));
        for (const EggView* egg : era.Eggs())
            described["eggs"].push_back(touchPoint(egg->Position()));
    }
    if (const GuiController* gui = main->GetGuiController())
        described["dialogs"] = gui->DialogWindowCount();
    if (const CurrencyController* currency = main->GetCurrencyController()) {
        // Written as text, so a reader gets a JSON string and not a number.
        described["soft"] = currency->SoftCurrency().Value().ToString();
    }
    return described.dump();
}

}  // namespace game
