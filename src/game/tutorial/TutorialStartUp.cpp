#include "game/tutorial/TutorialStartUp.h"

#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMoments.h"

namespace game {

void CreateTutorial(StartUpContext& context) {
    context.tutorial.tutorialManager = &context.owned.Make<TutorialManager>(
        context.database->TutorialData(), *context.states.progressReadWriter);
    context.tutorial.tutorialManager->Initialize();
    context.tutorial.tutorialMoments =
        &context.owned.Make<TutorialMoments>(*context.tutorial.tutorialManager);
}

}  // namespace game
