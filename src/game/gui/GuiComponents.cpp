/*
 * Ties names to component classes in the registry passed in; windows go through RegisterWindow,
 * the other components straight through Register. The strings are the lookup keys, so a class can
 * be renamed freely while its string has to stay.
 */
#include "game/gui/GuiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/LoaderWindow.h"
#include "game/gui/NoticeDialogWindow.h"
#include "game/gui/OpeningTouchGuard.h"
#include "game/gui/RegisterWindow.h"
#include "game/gui/SimpleDialogWindow.h"
#include "game/localization/LocalizedLayoutText.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/LocalizedTexts.h"

namespace game {

void RegisterGuiComponents(engine::ComponentRegistry& registry) {
    // This is the window stack in Gui, not the facade game::GuiController.
    registry.Register<Gui::GuiController>("GuiController");
    RegisterWindow<LoaderWindow>(registry, "LoaderWindow");
    RegisterWindow<SimpleDialogWindow>(registry, "SimpleDialogWindow");
    RegisterWindow<NoticeDialogWindow>(registry, "NoticeDialogWindow");
    registry.Register<OpeningTouchGuard>("OpeningTouchGuard");
    registry.Register<LocalizedText>("LocalizedText");
    registry.Register<LocalizedLayoutText>("LocalizedLayoutText");
    registry.Register<LocalizedTexts>("LocalizedTexts");
}

}  // namespace game
