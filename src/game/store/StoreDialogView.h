#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/foundation/CurrencyValue.h"
#include "game/gui/DialogWindowBase.h"
#include "game/localization/FormatArgument.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

// The base of the store's dialogs: the texts they write themselves come through the window's
// localizator, amounts through its formatter, and cards are made from the shared card widget.
class StoreDialogView : public DialogWindowBase {
public:
    // A currency amount with its emoji: "💎 150", "🪙 1.2K".
    std::string AmountText(const CurrencyValue& value) const;

protected:
    std::string Localized(std::string_view key) const;
    std::string LocalizedFormat(std::string_view key,
                                std::initializer_list<FormatArgument> args) const;
    // A card (GUI/Widgets/Card) under `parent` with its icon sprite, texts and buy label, and a
    // line of description below the info when one is given (the card grows by that line); its
    // buy button is returned.
    engine::Button& AddCard(engine::Node& parent, std::string_view sprite, std::string name,
                            std::string info, std::string buyLabel, std::string description = {});
    static void SetText(engine::Text* text, std::string value);
};

}  // namespace game
