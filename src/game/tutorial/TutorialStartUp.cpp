/*
 * Builds the tutorial manager from the database's tutorial data and the progress reader-writer,
 * then the moments on top of it.
 */
#include "game/tutorial/TutorialStartUp.h"

#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMoments.h"

namespace game {

void CreateTutorial(StartUpContext& context) {
    context.tutorialManager = std::make_unique<TutorialManager>(context.database->TutorialData(),
                                                                *context.progressReadWriter);
    context.tutorialManager->Initialize();
    // Made last, so the moments receive a manager that is already initialized.
    context.tutorialMoments = std::make_unique<TutorialMoments>(*context.tutorialManager);
}

}  // namespace game
