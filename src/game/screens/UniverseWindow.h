#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/gui/Window.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class Node;
class Template;
}  // namespace engine

namespace game {

class CountdownControl;
class NotificationButton;
class PlanetControl;
struct CurrencyValue;
class TimeSpan;

// The universe map: every planet of the game on one screen, the last one at the top, with a
// button back to the field and one to the missions (shown once missions are available, with
// the running mission's time left below it and a badge when it has ended). Made once and then
// shown and hidden.
class UniverseWindow final : public Window {
public:
    static constexpr WindowKind Kind{
        .resourceName = "UniverseWindow", .onTop = false, .dialog = false};

    engine::Event<> CloseClicked;
    engine::Event<> MissionsButtonClicked;

    // The tutorial's hand on the missions button.
    void SetActiveStartMissionTutorial(bool isActive);
    void SetActiveMissionButton(bool isActive);
    void SetActiveMissionsNotification(bool isActive);
    void SetMissionTimer(TimeSpan timeLeft);

    // A planet control made through the window, first among the planets.
    PlanetControl& AddPlanetControl(const std::string& icon, const std::string& nameKey,
                                    float positionFactor, const CurrencyValue& price,
                                    int tapModificatorRate);

    // "parent" (where the planets go), "planetTemplate", "closeButton", "missionsButton" (a
    // NotificationButton), "startMissionTutorialGroup", "missionButtonGroup", "missionTimer".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Node* parent = nullptr;
    const engine::Template* planetTemplate = nullptr;
    engine::Button* closeButton = nullptr;
    NotificationButton* missionsButton = nullptr;
    engine::Node* startMissionTutorialGroup = nullptr;
    engine::Node* missionButtonGroup = nullptr;
    CountdownControl* missionTimer = nullptr;
};

}  // namespace game
