/*
 * Checks the game's balances against what the bot touched and what the screen showed. Balance
 * changes arrive through subscriptions while the game steps; their failures wait in a pending list
 * until the next Check hands them over. Soft currency gains are also queued as credits, which
 * Check pairs with the floating amounts it finds in the scene. Touches must be noted in time
 * order, since old ones are dropped from the front of their queue.
 */
#include "autoplay/MoneyWatch.h"

#include <fmt/format.h>

#include <algorithm>

#include "autoplay/BotChoices.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/CurrencyValue.h"
#include "game/screens/MoneyIncomeControl.h"

namespace autoplay {

namespace {

// Brings differently written amounts to one form, so "+250" and "250" compare equal. A text that
// holds no amount is compared as it stands.
std::string AmountText(const std::string& shown) {
    const std::optional<game::BigInteger> amount = BotChoices::ShownAmount(shown);
    return amount ? amount->ToString() : shown;
}

}  // namespace

void MoneyWatch::NoteAction(const BotAction& action) { actions.push_back(action); }

bool MoneyWatch::RecentAction(double at) const {
    return std::any_of(actions.begin(), actions.end(), [&](const BotAction& action) {
        return at - action.gameSeconds <= ActionReach;
    });
}

void MoneyWatch::Check(double at, std::vector<RefereeFailure>& failures) {
    // Kept for Changed, which is called with no time of its own: a change is stamped with the time
    // of the latest Check.
    now = at;
    while (!actions.empty() && now - actions.front().gameSeconds > ActionReach) {
        actions.pop_front();
    }
    const game::MainController* main = app.GetScene().FindComponent<game::MainController>();
    // While the game loads there is nothing to follow, so the old controller is dropped until
    // loading ends.
    game::CurrencyController* currencies =
        main != nullptr && !main->IsLoading() ? main->GetCurrencyController() : nullptr;
    // A reload brings another controller. The old subscriptions and balances go first, so the new
    // game's starting balances are not judged as a change from the old ones.
    if (currencies != followed) {
        subscriptions.clear();
        balances.clear();
        followed = currencies;
        if (currencies != nullptr) Follow(*currencies);
    }
    // Handed over even when the controller has just changed, so failures seen before a reload are
    // not lost.
    failures.insert(failures.end(), pending.begin(), pending.end());
    pending.clear();
    if (followed != nullptr) MatchFloatingAmounts(now, failures);
}

void MoneyWatch::Follow(game::CurrencyController& currencies) {
    const std::pair<const char*, const game::INotifyPropertyReadOnly<game::BigInteger>*> watched[] =
        {{game::CurrencyKeys::Soft, &currencies.SoftCurrency()},
         {game::CurrencyKeys::Hard, &currencies.HardCurrency()},
         {game::CurrencyKeys::Spin, &currencies.SpinCurrency()}};
    for (const auto& [currency, property] : watched) {
        // The current value is stored before subscribing, so the first change already has a
        // balance to be compared with.
        balances.push_back({currency, property->Value()});
        subscriptions.push_back(property->SubscribeOnValueChanged(
            [this, key = std::string(currency)](const game::BigInteger& value) {
                Changed(key, value);
            }));
    }
}

// Stores the new value before judging, so every early return leaves the balance up to date for the
// next change.
void MoneyWatch::Changed(const std::string& currency, const game::BigInteger& value) {
    auto balance = std::find_if(balances.begin(), balances.end(),
                                [&](const Balance& entry) { return entry.currency == currency; });
    if (balance == balances.end()) return;
    const std::optional<game::BigInteger> before = balance->value;
    balance->value = value;
    if (value.Sign() < 0) {
        pending.push_back(
            {"money.negative", fmt::format("the {} balance is {}", currency, value.ToString())});
    }
    if (!before) return;
    const game::BigInteger delta = value - *before;
    if (delta.Sign() < 0) {
        // Falls are handled as positive amounts, the way a price is shown.
        const game::BigInteger charged = -delta;
        // The latest purchase that showed a price and has not been charged yet.
        auto priced = std::find_if(actions.rbegin(), actions.rend(),
                                   [](const BotAction& action) { return action.shownPrice; });
        // Only the soft currency is compared with a shown price; falls of the others need just a
        // recent touch.
        if (currency == game::CurrencyKeys::Soft && priced != actions.rend()) {
            const std::string shown = *priced->shownPrice;
            // The price is used up by this charge, so a second fall cannot be matched to the same
            // press. The text is copied first because the message still needs it.
            priced->shownPrice.reset();
            // The charge goes through the game's formatter before the comparison, so both sides
            // are shortened alike and digits the button did not show cannot cause a mismatch.
            if (AmountText(shown) != AmountText(formater.Format(charged))) {
                pending.push_back(
                    {"money.price",
                     fmt::format("{} charged {} ({}) where the pressed button showed \"{}\"",
                                 priced->what, formater.Format(charged), charged.ToString(),
                                 shown)});
            }
        } else if (!RecentAction(now)) {
            pending.push_back({"money.unexplained",
                               fmt::format("the {} balance fell by {} with no touch before it",
                                           currency, charged.ToString())});
        }
        return;
    }
    // Growth of the other currencies is not judged.
    if (delta.Sign() == 0 || currency != game::CurrencyKeys::Soft) return;
    // Queued even if the growth turns out to be unexplained, so its floating amount still finds a
    // partner.
    credits.push_back({now, formater.Format(delta)});
    const game::BigInteger income =
        followed != nullptr ? followed->SoftCurrencyIncome().Value() : game::BigInteger(0);
    // With an income of 50, a gain of 150 is three whole seconds and passes; 120 leaves 20 and
    // needs a touch. The sign test comes first, so there is no division by zero.
    const bool incomeTick = income.Sign() > 0 && (delta % income).IsZero();
    if (!incomeTick && !RecentAction(now)) {
        pending.push_back(
            {"money.unexplained",
             fmt::format("coins grew by {} with no touch before it and not by whole seconds of "
                         "an income of {}",
                         delta.ToString(), income.ToString())});
    }
}

// Works in three steps: take up controls that are new this frame, pair waiting amounts with
// credits, then drop credits too old to be paired.
void MoneyWatch::MatchFloatingAmounts(double at, std::vector<RefereeFailure>& failures) {
    std::vector<const game::MoneyIncomeControl*> shown;
    for (const game::MoneyIncomeControl* control :
         app.GetScene().FindComponents<game::MoneyIncomeControl>()) {
        shown.push_back(control);
        // A control seen in the previous frame was already handled, so an amount that floats for
        // many frames is queued once.
        if (std::find(shownLastFrame.begin(), shownLastFrame.end(), control) !=
            shownLastFrame.end()) {
            continue;
        }
        const auto* text = control->GetNode().GetComponentInChildren<engine::Text>();
        if (text == nullptr || text->GetText().empty()) continue;
        floating.push_back({control, at, text->GetText()});
    }
    shownLastFrame = std::move(shown);
    // Each credit pays for one floating amount that shows it.
    for (auto pop = floating.begin(); pop != floating.end();) {
        const std::string amount = AmountText(pop->text);
        // The credit may come before or after the amount, so the distance in time is taken without
        // its sign.
        auto credit = std::find_if(credits.begin(), credits.end(), [&](const Credit& entry) {
            return std::abs(entry.at - pop->at) <= FloatReach && AmountText(entry.shown) == amount;
        });
        if (credit != credits.end()) {
            // Removing the credit keeps two equal amounts from being paid by one gain.
            credits.erase(credit);
            pop = floating.erase(pop);
        } else if (at - pop->at > FloatReach) {
            // Reported only once the reach has passed, because the credit may still arrive until
            // then.
            failures.push_back(
                {"money.unpaidFloat",
                 fmt::format("\"{}\" rose over the field and no coins of that amount were credited",
                             pop->text)});
            pop = floating.erase(pop);
        } else {
            // Still within reach, so it waits for a later Check.
            ++pop;
        }
    }
    while (!credits.empty() && at - credits.front().at > FloatReach) credits.pop_front();
}

}  // namespace autoplay
