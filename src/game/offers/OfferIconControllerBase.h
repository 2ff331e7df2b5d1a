#pragma once

#include "engine/core/Subscription.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Node.h"
#include "game/core/ITimeProvider.h"
#include "game/gui/ControllerValueBase.h"
#include "game/offers/IOffer.h"
#include "game/offers/IOfferIconController.h"

namespace game {

// What the offer icons share: the count-down that runs on the icon until it shows zero (the
// icon stays until its offer leaves the running offers), the tap that reopens the offer's
// window, and destroying the icon when its owner lets it go.
template <typename TModel, typename TView>
class OfferIconControllerBase : public ControllerValueBase<TModel, TView>,
                                public IOfferIconController {
public:
    explicit OfferIconControllerBase(const ITimeProvider& timeProvider)
        : timeProvider(timeProvider) {}

    IOffer* Offer() const override { return this->Model().Offer; }
    void ConnectIcon(engine::Node& icon) override { this->ConnectView(icon.GetComponent<TView>()); }
    void DisconnectView() override { ControllerValueBase<TModel, TView>::DisconnectView(); }
    void UnloadModel() override { ControllerValueBase<TModel, TView>::UnloadModel(); }

protected:
    virtual void OnClicked() = 0;

    void InternalConnectView(TView& view) override {
        clicked = view.Clicked.Subscribe([this] { OnClicked(); });
        timerRoutine = view.StartRoutine(TimerRoutine(view, *this->Model().Offer));
    }
    void InternalDisconnectView(TView& view) override {
        clicked.Reset();
        view.StopRoutine(timerRoutine);
        view.GetNode().Destroy();
    }

private:
    engine::Routine TimerRoutine(TView& view, const IOffer& offer) {
        for (;;) {
            const TimeSpan timeLeft = offer.TimeLeft(timeProvider.Time());
            view.SetTimer(timeLeft);
            co_await engine::NextFrame{};
            if (timeLeft <= TimeSpan::Zero()) co_return;
        }
    }

    const ITimeProvider& timeProvider;
    engine::Subscription clicked;
    engine::RoutineHandle timerRoutine;
};

}  // namespace game
