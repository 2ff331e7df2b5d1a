/*
 * Builds the tutorial manager on the database's tutorial data and the saved progress, then the
 * moments on that manager.
 */
#include "game/tutorial/TutorialStartUp.h"

#include "game/app/StartUpBasics.h"
#include "game/data/Database.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/states/StatesHandles.h"
#include "game/tutorial/TutorialHandles.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMoments.h"

namespace game {

// The database and the progress reader-writer must be set beforehand, since both are dereferenced
// here; the results are stored in the handles.
void CreateTutorial(StartUpBasics& basics, const StatesHandles& states, TutorialHandles& tutorial) {
    tutorial.tutorialManager = &basics.owned.Make<TutorialManager>(basics.database->TutorialData(),
                                                                   *states.progressReadWriter);
    tutorial.tutorialManager->Initialize();
    tutorial.tutorialMoments = &basics.owned.Make<TutorialMoments>(*tutorial.tutorialManager);
}

}  // namespace game
