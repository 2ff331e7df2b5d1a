#pragma once

#include <cstddef>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "game/app/MainController.h"
#include "game/data/UnitData.h"
#include "game/gui/GuiController.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"

namespace testing_support {

// Closes the dialogs the way a player does, with the back key (a few at most).
inline void CloseDialogsWithBackKey(engine::App& app, game::MainController& main) {
    for (int i = 0; i < 8 && main.GetGuiController()->HasDialogWindows(); ++i) {
        app.GetInput().InjectBackKey();
        app.StepFrames(20);
    }
}

// The selected planet's highest creature reaches `level` (global index + 1), one merge of two
// new creatures a level, each announcement closed with the back key.
inline void ReachLevel(engine::App& app, game::MainController& main, int level) {
    game::PlanetController& planet = main.Universe()->CurrentPlanet();
    while (planet.MaxOpenedUnitIndex().Value() + 1 < level) {
        const int index = planet.MaxOpenedUnitIndex().Value();
        game::UnitController& a = planet.AddUnit(index);
        game::UnitController& b = planet.AddUnit(index);
        game::EraController& era = *planet.GetEraControllerContainsUnitData(a.Data().Id());
        era.OpenBox(a);
        era.OpenBox(b);
        const std::size_t before = era.Units().size();
        era.OfferCombine(a, b);
        for (int frame = 0; frame < 120 && era.Units().size() >= before; ++frame) app.StepFrames(1);
        CloseDialogsWithBackKey(app, main);
    }
}

}  // namespace testing_support
