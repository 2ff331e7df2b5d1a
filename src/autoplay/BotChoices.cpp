/*
 * Makes the bot's choices from plain values, with no state between calls. Shown price texts become
 * amounts through ShownAmount, and ChooseOffer weighs those against the balance with CanPay;
 * ChooseMerge works separately on the creatures of the field.
 */
#include "autoplay/BotChoices.h"

#include <cctype>
#include <limits>
#include <string>

#include "game/economy/CurrencyFormater.h"

namespace autoplay {

// Compares each unordered pair once and keeps the smallest distance. The strict comparison lets
// the earlier pair win a tie. The result holds indices into `creatures`, so it is valid only for
// that same list.
std::optional<BotChoices::Merge> BotChoices::ChooseMerge(
    const std::vector<FieldCreature>& creatures, const std::set<const void*>& refusedLooks) {
    std::optional<Merge> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t a = 0; a < creatures.size(); ++a) {
        const FieldCreature& first = creatures[a];
        // A refused or null look needs testing on the first creature only, as the second must have
        // the same look.
        if (first.busy || first.look == nullptr || refusedLooks.contains(first.look)) continue;
        for (std::size_t b = a + 1; b < creatures.size(); ++b) {
            const FieldCreature& second = creatures[b];
            if (second.busy || second.look != first.look) continue;
            const float distance = (second.position - first.position).Length();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = Merge{a, b};
            }
        }
    }
    return best;
}

std::optional<game::BigInteger> BotChoices::ShownAmount(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && !std::isdigit(static_cast<unsigned char>(text[start]))) ++start;
    // A text without a digit, such as "Free", has no amount.
    if (start == text.size()) return std::nullopt;
    std::size_t end = start;
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
            std::isalpha(static_cast<unsigned char>(text[end])))) {
        ++end;
    }
    game::BigInteger amount;
    // "+1.5K" loses its sign and hands "1.5K" to the game's own parser, which has the last word on
    // the suffix.
    if (!game::CurrencyFormater::TryShortToBigInteger(text.substr(start, end - start), amount)) {
        return std::nullopt;
    }
    return amount;
}

bool BotChoices::CanPay(const game::BigInteger& balance, const game::BigInteger& shownPrice) {
    // Whole-number form of balance >= 1.1 * price. For a price of 100, a balance of 110 passes
    // (1100 >= 1100) and 109 does not (1090 < 1100).
    return balance * game::BigInteger(10) >= shownPrice * game::BigInteger(11);
}

std::optional<std::size_t> BotChoices::ChooseOffer(
    const std::vector<std::optional<game::BigInteger>>& prices, const game::BigInteger& balance) {
    std::optional<std::size_t> chosen;
    for (std::size_t index = 0; index < prices.size(); ++index) {
        // Later rows overwrite earlier ones. With prices 50, none, 100, 400 and a balance of 120,
        // rows 0 and 2 pass and row 2 is returned.
        if (prices[index] && CanPay(balance, *prices[index])) chosen = index;
    }
    return chosen;
}

}  // namespace autoplay
