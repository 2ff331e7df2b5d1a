#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/BotAction.h"
#include "autoplay/RefereeFailure.h"
#include "engine/core/Subscription.h"
#include "game/economy/CurrencyFormater.h"
#include "game/foundation/BigInteger.h"

namespace engine {
class App;
}

namespace game {
class CurrencyController;
class MoneyIncomeControl;
}  // namespace game

namespace autoplay {

// The money rules, watched change by change: no balance is ever negative; a balance falls only
// right after a touch, and by exactly the price the pressed button showed when it showed one;
// it grows only by whole seconds of income or right after a touch (a tap's coins, a reward);
// and a floating "+amount" over the field appears only for coins credited with it.
class MoneyWatch final {
public:
    // Game seconds after a touch in which what it causes counts as its consequence.
    static constexpr double ActionReach = 3;
    // Game seconds a floating amount and the credit it shows may lie apart.
    static constexpr double FloatReach = 1;

    explicit MoneyWatch(engine::App& app) : app(app) {}

    void NoteAction(const BotAction& action);
    // After each frame's step: follows the balances of the game now on screen and checks the
    // floating amounts.
    void Check(double now, std::vector<RefereeFailure>& failures);

private:
    struct Credit {
        double at;
        std::string shown;  // as the game's formatter shows it
    };
    struct Floating {
        const game::MoneyIncomeControl* control;
        double at;
        std::string text;
    };

    void Follow(game::CurrencyController& currencies);
    void Changed(const std::string& currency, const game::BigInteger& value);
    void MatchFloatingAmounts(double now, std::vector<RefereeFailure>& failures);
    bool RecentAction(double now) const;

    engine::App& app;
    game::CurrencyFormater formater;
    game::CurrencyController* followed = nullptr;
    std::vector<engine::Subscription> subscriptions;
    struct Balance {
        std::string currency;
        std::optional<game::BigInteger> value;
    };
    std::vector<Balance> balances;
    std::deque<BotAction> actions;        // of the last ActionReach seconds
    std::vector<RefereeFailure> pending;  // seen in a change, reported by the next Check
    double now = 0;
    std::deque<Credit> credits;
    std::vector<Floating> floating;
    std::vector<const game::MoneyIncomeControl*> shownLastFrame;
};

}  // namespace autoplay
