/*
 * Builds the texts and cards that the store's dialogs share. The text helpers read the localizator
 * and the formatter from the window's services and fall back to plain output when one is absent.
 * AddCard fills a fresh copy of the card template and hands back its button, leaving the
 * subscription to the caller.
 */
#include "game/store/StoreDialogView.h"

#include <vector>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/economy/ICurrencyFormater.h"
#include "game/localization/ILocalizator.h"

namespace game {

std::string StoreDialogView::AmountText(const CurrencyValue& value) const {
    std::string amount = Services().currencyFormater != nullptr
                             ? Services().currencyFormater->Format(value.Value)
                             : value.Value.ToString();
    // Any currency other than Hard or Spin gets the coin, so a new currency needs its own case
    // here.
    const char* icon = value.Currency == CurrencyKeys::Hard   ? "💎"
                       : value.Currency == CurrencyKeys::Spin ? "🎰"
                                                              : "🪙";
    return std::string(icon) + " " + amount;
}

std::string StoreDialogView::Localized(std::string_view key) const {
    return Services().localizator != nullptr ? Services().localizator->Text(key) : std::string(key);
}

std::string StoreDialogView::LocalizedFormat(std::string_view key,
                                             std::initializer_list<FormatArgument> args) const {
    // Starts out as the key, so without a localizator the caller gets the bare key back and the
    // arguments are not shown.
    std::string text(key);
    if (Services().localizator != nullptr) {
        const std::vector<FormatArgument> list(args);
        Services().localizator->LocalizeTextFormat(key, text, list);
    }
    return text;
}

// A null text is skipped, so callers can pass an optional widget without checking it first.
void StoreDialogView::SetText(engine::Text* text, std::string value) {
    if (text != nullptr) text->SetText(std::move(value));
}

engine::Button& StoreDialogView::AddCard(engine::Node& parent, std::string_view sprite,
                                         std::string name, std::string info, std::string buyLabel,
                                         std::string description) {
    engine::Resources& resources = GetApp().GetResources();
    engine::Node& card = Instantiate(resources.LoadTemplate("GUI/Widgets/Card"), &parent);
    // An unknown sprite name leaves the icon as the template has it. The template does have to
    // supply the Icon, Texts and Buy nodes by these paths.
    if (auto* icon = card.Find("Icon")->GetComponent<engine::Image>();
        icon != nullptr && resources.HasSprite(sprite))
        icon->SetSprite(&resources.GetSprite(sprite));
    SetText(card.Find("Texts/Name")->GetComponent<engine::Text>(), std::move(name));
    SetText(card.Find("Texts/Info")->GetComponent<engine::Text>(), std::move(info));
    SetText(card.Find("Buy/Label")->GetComponent<engine::Text>(), std::move(buyLabel));
    if (!description.empty()) {
        engine::Node& line = *card.Find("Texts/Description");
        line.SetActive(true);
        SetText(line.GetComponent<engine::Text>(), std::move(description));
        // The height is raised by hand to make room for the extra line: a card preferring 200 with
        // a line preferring 40 ends up at 240. Without a description both the line and the height
        // stay as in the template.
        auto* cardSize = card.GetComponent<engine::LayoutElement>();
        auto* lineSize = line.GetComponent<engine::LayoutElement>();
        if (cardSize != nullptr && lineSize != nullptr)
            cardSize->SetPreferredHeight(cardSize->PreferredHeight() + lineSize->PreferredHeight());
    }
    return *card.Find("Buy")->GetComponent<engine::Button>();
}

}  // namespace game
