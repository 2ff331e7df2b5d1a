#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "game/ads/ChestPreviewWindow.h"
#include "game/ads/ChestPreviewWindowModel.h"
#include "game/gui/DialogWindowControllerBase.h"

namespace game {

class BoostersData;
class PossibleRewardLooks;
class CallbackStack;
class IAdsController;
class ICurrencyDatasReadOnly;
class IGuiController;

// The chest preview's controller: lists the chest's rewards and, on the open button, closes
// the preview and asks for the "chest" advertisement; only a video watched to its reward opens
// the flying chest, with the same rewards and planet. The back key closes the preview.
class ChestPreviewWindowController final
    : public DialogWindowControllerBase<ChestPreviewWindowModel, ChestPreviewWindow> {
public:
    struct Services {
        CallbackStack& cancelStack;
        IGuiController& guiController;
        const ICurrencyDatasReadOnly& currencyDatas;
        const BoostersData& boostersData;
        const PossibleRewardLooks& looks;  // how a creature prize looks on the planet
    };

    explicit ChestPreviewWindowController(Services services);

    // Where the open button asks for its video; none: the button only logs a warning.
    void SetAdsController(IAdsController* controller) { adsController = controller; }

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(ChestPreviewWindow& view) override;
    void InternalDisconnectView(ChestPreviewWindow& view) override;

private:
    void Open();
    std::vector<RewardLook> Looks(const ChestPreviewWindow& view) const;
    void ShowTexts(ChestPreviewWindow& view) const;

    Services services;
    IAdsController* adsController = nullptr;
    engine::Subscription openClicked;
    engine::Subscription languageChanged;
};

}  // namespace game
