/*
 * Keeps the offer icons of one panel in step with the running offers. ShowOfferIcons stores the
 * panel, its two parents and the planet, adds icons for the offers already running, then follows
 * the list's added and removed events. HideOfferIcons undoes all of this and also runs at the
 * start of each show, so a panel can be shown again without hiding it first. MultiplyIconsChanged
 * is raised when a multiply icon comes or goes.
 */
#include "game/offers/EraPanelOfferIcons.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/PlanetData.h"
#include "game/data/StarterKitOfferData.h"
#include "game/gui/Window.h"
#include "game/offers/IOffer.h"
#include "game/offers/IOffersController.h"
#include "game/offers/MultiplyOfferIconController.h"
#include "game/offers/StarterKitOfferIconController.h"
#include "game/world/PlanetController.h"

namespace game {

EraPanelOfferIcons::EraPanelOfferIcons(IOffersController& offersController,
                                       IGuiController& guiController, const UnitsData& unitsData,
                                       const ITimeProvider& timeProvider)
    : offersController(offersController),
      guiController(guiController),
      unitsData(unitsData),
      timeProvider(timeProvider) {}

// Defined here because the header only forward-declares IOfferIconController, and destroying the
// unique_ptrs needs the full type.
EraPanelOfferIcons::~EraPanelOfferIcons() = default;

void EraPanelOfferIcons::ShowOfferIcons(Window& shownPanel, engine::Node& left, engine::Node& right,
                                        const PlanetController& shown) {
    HideOfferIcons();
    panel = &shownPanel;
    leftParent = &left;
    rightParent = &right;
    planet = &shown;
    for (IOffer* offer : offersController.Offers()) AddIcon(*offer);
    offerAdded = offersController.Offers().SubscribeItemAdded(
        [this](int, IOffer* const& offer) { AddIcon(*offer); });
    offerRemoved = offersController.Offers().SubscribeItemRemoved(
        [this](int, IOffer* const& offer) { RemoveIcon(*offer); });
}

void EraPanelOfferIcons::HideOfferIcons() {
    // The subscriptions go first, so no list change can add or remove an icon while the icons are
    // being torn down.
    offerAdded.Reset();
    offerRemoved.Reset();
    // Worked out before the loop, since it reads each icon's offer and UnloadModel and clear()
    // follow.
    const bool hadMultiply = std::any_of(icons.begin(), icons.end(), [this](const auto& icon) {
        return IsMultiply(*icon->Offer());
    });
    for (const std::unique_ptr<IOfferIconController>& icon : icons) {
        icon->DisconnectView();
        icon->UnloadModel();
    }
    icons.clear();
    panel = nullptr;
    planet = nullptr;
    if (hadMultiply) MultiplyIconsChanged.Raise();
}

// Asks the running offers and not the icons, so it answers for a planet that is not on screen too.
bool EraPanelOfferIcons::HasMultiplyOffer(const std::string& planetId) const {
    return std::any_of(
        offersController.Offers().begin(), offersController.Offers().end(),
        [&](const IOffer* offer) { return IsMultiply(*offer) && offer->PlanetId() == planetId; });
}

bool EraPanelOfferIcons::IsMultiply(const IOffer& offer) const {
    return offer.Data().Id() == offersController.GetMultiplyBonusOfferData().Id();
}

void EraPanelOfferIcons::AddIcon(IOffer& offer) {
    // The panel alone tells whether icons are shown; the two parents keep their old values after
    // HideOfferIcons.
    if (panel == nullptr) return;
    engine::Resources& resources = panel->GetApp().GetResources();
    const engine::Template& iconTemplate = resources.LoadTemplate(offer.Data().IconTemplate());
    if (offer.Data().Id() == offersController.GetStarterKitOfferData().Id()) {
        auto controller =
            std::make_unique<StarterKitOfferIconController>(guiController, timeProvider);
        controller->LoadModel({.Offer = &offer});
        controller->ConnectIcon(panel->Instantiate(iconTemplate, leftParent));
        icons.push_back(std::move(controller));
        return;
    }
    // Past the starter kit, just a multiply offer started on the shown planet gets an icon; other
    // offers are passed over silently.
    if (!IsMultiply(offer) || offer.PlanetId() != planet->Data().Id()) return;
    const MultiplyBonusOfferData& data = offersController.GetMultiplyBonusOfferData();
    // UnitNumber counts from 1 and GetUnitId from 0, so number 3 asks for index 2. A planet
    // without that creature gets no icon.
    const std::optional<std::string> unitId = planet->GetUnitId(data.UnitNumber() - 1);
    if (!unitId) return;
    auto controller =
        std::make_unique<MultiplyOfferIconController>(guiController, unitsData, timeProvider);
    controller->LoadModel({.Offer = &offer, .UnitId = *unitId, .Count = data.Count()});
    engine::Node& icon = panel->Instantiate(iconTemplate, rightParent);
    icon.SetAsFirstSibling();
    controller->ConnectIcon(icon);
    icons.push_back(std::move(controller));
    // Laid out at once, so the column is already in its new shape when the event below is raised.
    if (engine::RectTransform* layout = rightParent->AttachedRectTransform())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
    MultiplyIconsChanged.Raise();
}

void EraPanelOfferIcons::RemoveIcon(const IOffer& offer) {
    const auto found = std::find_if(icons.begin(), icons.end(),
                                    [&](const auto& icon) { return icon->Offer() == &offer; });
    // Not every running offer has an icon: a multiply offer of another planet was skipped by
    // AddIcon.
    if (found == icons.end()) return;
    const bool multiply = IsMultiply(offer);
    (*found)->DisconnectView();
    (*found)->UnloadModel();
    icons.erase(found);
    if (multiply) MultiplyIconsChanged.Raise();
}

}  // namespace game
