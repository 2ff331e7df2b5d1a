#pragma once

#include <cxxabi.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "game/ads/IInterstitionController.h"
#include "game/gui/DialogWindowControllerBase.h"

namespace game {

// The controller of a dialog after which an interstitial may come: when the player closes it
// (a close button, the back key) the interstitial controller is asked to show one if its rules
// allow. By then the dialog has left the open dialogs, so only other open dialogs hold it back.
// Closing it by code (after a purchase, for another window) offers none.
template <typename TModel, typename TView>
class InterstitionDialogWindowControllerBase : public DialogWindowControllerBase<TModel, TView> {
public:
    explicit InterstitionDialogWindowControllerBase(
        CallbackStack& cancelStack, IInterstitionController* interstitionController = nullptr)
        : DialogWindowControllerBase<TModel, TView>(cancelStack),
          interstitionController(interstitionController) {}

    // Given once the interstitials exist; none: closing offers nothing.
    void SetInterstitionController(IInterstitionController* controller) {
        interstitionController = controller;
    }

protected:
    void InputClose() override {
        if (!this->HasView())
            spdlog::warn("Trying input close handle without view. Controller: {}", ClassName());
        DialogWindowControllerBase<TModel, TView>::InputClose();
        if (interstitionController != nullptr) interstitionController->TryShowInterstition();
    }

private:
    std::string ClassName() const {
        const char* mangled = typeid(*this).name();
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
        return status == 0 && name != nullptr ? std::string(name.get()) : std::string(mangled);
    }

    IInterstitionController* interstitionController;
};

}  // namespace game
