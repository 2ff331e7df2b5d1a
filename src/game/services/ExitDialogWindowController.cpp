/*
 * Quits the application on yes, and closes the question on either answer.
 */
#include "game/services/ExitDialogWindowController.h"

#include "game/core/IApplicationQuiter.h"

namespace game {

void ExitDialogWindowController::CloseHandler(bool accepted) {
    if (accepted) quiter.ApplicationQuit();
    Close();
}

}  // namespace game
