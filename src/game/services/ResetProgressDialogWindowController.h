#pragma once

#include "game/services/QuestionDialogWindowControllerBase.h"
#include "game/services/ResetProgressDialogWindowModel.h"

namespace game {

class IProgressReseter;

// Asks before the player's progress is wiped: yes resets it (the game starts over), no or the
// back key only closes the question.
class ResetProgressDialogWindowController final
    : public QuestionDialogWindowControllerBase<ResetProgressDialogWindowModel> {
public:
    ResetProgressDialogWindowController(IProgressReseter& progressReseter,
                                        CallbackStack& cancelStack)
        : QuestionDialogWindowControllerBase(cancelStack), progressReseter(progressReseter) {}

protected:
    void CloseHandler(bool accepted) override;

private:
    IProgressReseter& progressReseter;
};

}  // namespace game
