#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "game/screens/SelectEraWindow.h"
#include "game/screens/SelectEraWindowModel.h"

namespace game {

class SelectEraControl;

// The era choice: a card per offered era; the OK button hands the era last chosen to the
// model's callback and closes. The back key cannot close it, so the player always sees what
// opens, even with a single era offered.
class SelectEraWindowController final
    : public DialogWindowControllerBase<SelectEraWindowModel, SelectEraWindow> {
public:
    using DialogWindowControllerBase::DialogWindowControllerBase;

protected:
    bool CanBeCanceled() const override { return false; }
    void InputClose() override;
    void InternalConnectView(SelectEraWindow& view) override;
    void InternalDisconnectView(SelectEraWindow& view) override;

private:
    std::map<const SelectEraControl*, std::string> eraIdsDictionary;
    const SelectEraControl* selectedEraControl = nullptr;
    std::vector<engine::Subscription> choiceSubscriptions;
};

}  // namespace game
