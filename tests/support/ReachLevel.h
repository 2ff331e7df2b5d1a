#pragma once

#include <gtest/gtest.h>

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

// What ReachLevel does with the windows a merge opens (new creatures, eras, offers).
enum class OpenedDialogs {
    CloseWithBackKey,  // as a player who dismisses each one
    LeaveOpen,         // for a test about a window that a creature opens
};

// Closes the dialogs the way a player does, with the back key (a few at most).
inline void CloseDialogsWithBackKey(engine::App& app, game::MainController& main) {
    for (int i = 0; i < 8 && main.GetGuiController()->HasDialogWindows(); ++i) {
        app.GetInput().InjectBackKey();
        app.StepFrames(20);
    }
}

// The selected planet's highest creature reaches `level` (global index + 1), one merge of two
// new creatures a level. A merge that does not finish fails the test and stops the climb.
inline void ReachLevel(engine::App& app, game::MainController& main, int level,
                       OpenedDialogs dialogs = OpenedDialogs::CloseWithBackKey) {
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
        if (planet.MaxOpenedUnitIndex().Value() <= index) {
            ADD_FAILURE() << "the merge of two creatures of level " << index + 1
                          << " did not open the next one";
            return;
        }
        if (dialogs == OpenedDialogs::CloseWithBackKey) CloseDialogsWithBackKey(app, main);
    }
}

}  // namespace testing_support
