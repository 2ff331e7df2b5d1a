#pragma once

#include "game/gui/DialogWindowControllerBase.h"
#include "game/gui/NoticeDialogWindow.h"
#include "game/gui/NoticeDialogWindowModel.h"

namespace game {

// Shows one notice of its model; OK, a tap beside it or the back key close it, and what the
// model says follows then.
class NoticeDialogWindowController final
    : public DialogWindowControllerBase<NoticeDialogWindowModel, NoticeDialogWindow> {
public:
    using DialogWindowControllerBase::DialogWindowControllerBase;

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(NoticeDialogWindow& view) override {
        DialogWindowControllerBase::InternalConnectView(view);
        view.SetNotice(Model().icon, Model().messageKey);
    }
    void InternalDisconnectView(NoticeDialogWindow& view) override {
        DialogWindowControllerBase::InternalDisconnectView(view);
        if (Model().closed) Model().closed();
    }
};

}  // namespace game
