#pragma once

namespace game {

struct MultiplyBonusOfferWindowModel;
struct SpinMasterOfferWindowModel;
struct StarterKitOfferWindowModel;

// The three offer dialogs, opened through the window facade.
class IOfferWindows {
public:
    virtual ~IOfferWindows() = default;

    virtual void ShowSpinMasterOfferWindow(const SpinMasterOfferWindowModel& model) = 0;
    virtual void ShowStarterKitOfferWindow(const StarterKitOfferWindowModel& model) = 0;
    virtual void ShowMultiplyBonusOfferWindow(const MultiplyBonusOfferWindowModel& model) = 0;
};

}  // namespace game
