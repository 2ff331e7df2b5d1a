#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "autoplay/ScreenReader.h"
#include "game/foundation/BigInteger.h"

namespace autoplay {

// The bot's decisions that need no screen: which creatures to drag together, what a shown
// price means and which offer to take. Kept apart from the touching so they can be checked on
// small made-up fields and shops.
class BotChoices final {
public:
    struct Merge {
        std::size_t dragged;
        std::size_t target;
    };

    // The two nearest equal creatures that are free to move, leaving out looks the field
    // refused to merge lately (the era's last creature, a full next era); none if no pair.
    static std::optional<Merge> ChooseMerge(const std::vector<FieldCreature>& creatures,
                                            const std::set<const void*>& refusedLooks);

    // A price as the game shows it ("250", "1.5K", "12M"), read from the first run of digits
    // and its suffix; none when the text holds no amount.
    static std::optional<game::BigInteger> ShownAmount(std::string_view text);
    // Shown amounts are cut to a few digits, so the real price may be up to a tenth more.
    static bool CanPay(const game::BigInteger& balance, const game::BigInteger& shownPrice);

    // The offer to take among `prices` (none where a row shows no price): the highest-placed
    // one the balance pays for, since one creature high in the list earns more than the field
    // slots several cheap ones would take. None when nothing can be paid.
    static std::optional<std::size_t> ChooseOffer(
        const std::vector<std::optional<game::BigInteger>>& prices,
        const game::BigInteger& balance);
};

}  // namespace autoplay
