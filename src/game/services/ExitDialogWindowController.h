#pragma once

#include "game/services/ExitDialogWindowModel.h"
#include "game/services/QuestionDialogWindowControllerBase.h"

namespace game {

class IApplicationQuiter;

// Asks whether to leave the game when the back key finds nothing else open: yes quits, no (or
// the back key again) closes the question.
class ExitDialogWindowController final
    : public QuestionDialogWindowControllerBase<ExitDialogWindowModel> {
public:
    ExitDialogWindowController(IApplicationQuiter& quiter, CallbackStack& cancelStack)
        : QuestionDialogWindowControllerBase(cancelStack), quiter(quiter) {}

protected:
    void CloseHandler(bool accepted) override;

private:
    IApplicationQuiter& quiter;
};

}  // namespace game
