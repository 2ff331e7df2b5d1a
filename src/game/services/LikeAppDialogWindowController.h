#pragma once

#include "engine/core/Event.h"
#include "game/services/LikeAppDialogWindowModel.h"
#include "game/services/QuestionDialogWindowControllerBase.h"

namespace game {

// Asks whether the player likes the game; yes raises Accepted (the rating follows), both
// answers close it.
class LikeAppDialogWindowController final
    : public QuestionDialogWindowControllerBase<LikeAppDialogWindowModel> {
public:
    using QuestionDialogWindowControllerBase::QuestionDialogWindowControllerBase;

    engine::Event<> Accepted;

protected:
    void CloseHandler(bool accepted) override {
        Close();
        if (accepted) Accepted.Raise();
    }
};

}  // namespace game
