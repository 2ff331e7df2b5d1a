/*
 * Keeps the shop's rows on one pooled list that the first SetCreatures builds and later calls
 * reuse. Each call stores the filler, sets the rows and notes the last row as a pending scroll,
 * which LateUpdate carries out before it updates the list and aims the spotlight. Clicks travel
 * the other way, from a row's control to the window's events as a row index. BindProperties has to
 * come before SetCreatures, which dereferences the bound viewport, content and template.
 */
#include "game/screens/CreaturesWindowView.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/ILocalizator.h"
#include "game/screens/CreatureControl.h"
#include "game/screens/PooledScrollList.h"
#include "game/tutorial/TutorialSpotlight.h"

namespace game {

CreaturesWindowView::CreaturesWindowView() = default;
CreaturesWindowView::~CreaturesWindowView() = default;

void CreaturesWindowView::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("viewport", viewport);
    binder.Reference("content", content);
    binder.TemplateRef("rowTemplate", rowTemplate, true);
    binder.Value("rowHeight", rowHeight);
    binder.Value("rowSpacing", rowSpacing);
    binder.Reference("spotlight", spotlight);
}

void CreaturesWindowView::SetCreatures(std::size_t count, RowFiller rowFiller) {
    filler = std::move(rowFiller);
    if (list == nullptr) {
        list = std::make_unique<PooledScrollList>(
            *viewport, *content, *rowTemplate, *this, [this](std::size_t row, engine::Node& item) {
                CreatureControl* control = item.GetComponent<CreatureControl>();
                // The pool hands the same control back for other rows, so it is wired only the
                // first time it is met. Without the set, one click would be raised once per reuse.
                if (wiredControls.insert(control).second) {
                    control->SoftCurrencyButtonClicked
                        .Subscribe([this](CreatureControl& c) {
                            // The index is read at the click, so a reused control reports the row
                            // it shows now.
                            SoftCurrencyButtonClicked.Raise(c.RowIndex());
                        })
                        .Release();
                    control->HardCurrencyButtonClicked
                        .Subscribe([this](CreatureControl& c) {
                            HardCurrencyButtonClicked.Raise(c.RowIndex());
                        })
                        .Release();
                    control->AdsButtonClicked
                        .Subscribe(
                            [this](CreatureControl& c) { AdsButtonClicked.Raise(c.RowIndex()); })
                        .Release();
                }
                control->SetRowIndex(row);
                if (filler) filler(row, *control);
            });
    }
    list->SetRows(std::vector<float>(count, rowHeight), rowSpacing, listPadding);
    // Five rows leave row 4 pending. With none, the unsigned subtraction would wrap round.
    if (count > 0) pendingScrollRow = count - 1;
}

void CreaturesWindowView::RefreshCreatures() {
    if (list != nullptr) list->Refresh();
}

CreatureControl* CreaturesWindowView::VisibleControl(std::size_t row) const {
    engine::Node* node = list != nullptr ? list->VisibleRow(row) : nullptr;
    return node != nullptr ? node->GetComponent<CreatureControl>() : nullptr;
}

void CreaturesWindowView::SetLocalizator(ILocalizator* localizator) {
    DialogWindowBase::SetLocalizator(localizator);
    languageChanged.Reset();
    if (localizator != nullptr)
        languageChanged = localizator->SubscribeLanguageChanged([this] { RefreshCreatures(); });
}

void CreaturesWindowView::LateUpdate() {
    DialogWindowBase::LateUpdate();
    if (list == nullptr) return;
    if (pendingScrollRow && viewport->Size().y > 0) {
        list->ScrollTo(*pendingScrollRow);
        pendingScrollRow.reset();
    }
    list->Update();
    const CreatureControl* pointed = nullptr;
    // A pooled control may be hidden while its own pointer is still switched on, so both are
    // checked.
    for (const CreatureControl* control : wiredControls)
        if (control->GetNode().ActiveInHierarchy() && control->TutorialPointer().ActiveSelf())
            pointed = control;
    if (pointed != nullptr)
        spotlight->Show(pointed->SoftCurrencyPriceButton(), &pointed->TutorialPointer());
    else
        spotlight->Hide();
}

}  // namespace game
