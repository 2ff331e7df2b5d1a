/*
 * Closes the question first, whatever the answer, and resets the progress after that.
 */
#include "game/services/ResetProgressDialogWindowController.h"

#include "game/core/IProgressReseter.h"

namespace game {

void ResetProgressDialogWindowController::CloseHandler(bool accepted) {
    Close();
    if (accepted) progressReseter.ResetProgress();
}

}  // namespace game
