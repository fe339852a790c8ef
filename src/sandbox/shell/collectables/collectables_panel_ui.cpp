/*
 * Keeps the panel's slots in the order in which collectables were added and hands them out in that
 * order by type. Winning and losing both close the panel.
 */
#include "sandbox/shell/collectables/collectables_panel_ui.h"

#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "sandbox/shell/collectables/collectables.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/contracts/signals.h"

namespace tumbleyard::Sandbox {

void CollectablesPanelUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("collectableUIPrefab", _collectableUIPrefab);
    fields.Required("collectableElementParent", _collectableElementParent);
}

void CollectablesPanelUI::Construct(SignalBus& signalBus) {
    signalBus.Subscribe<LoseSignal>(this, &CollectablesPanelUI::Close);
    signalBus.Subscribe<WinSignal>(this, &CollectablesPanelUI::Close);
}

void CollectablesPanelUI::AddCollectable(const BaseCollectable& collectable) {
    auto& slot =
        DIContainerRef::GetContainer().Instantiate(_collectableUIPrefab, {.parent = _collectableElementParent});
    // The slot gets its sprite now but hides the image on waking, so the picture stays unseen
    // until Fill.
    slot.SetSprite(collectable.UISprite());
    slot.SetType(collectable.Type());
    _collectableElementUis.emplace_back(slot);
}

CollectableElementUI* CollectablesPanelUI::GetNextCollectable(CollectablesType type) const {
    // Reserved slots count as filled: with two lemon slots and an icon on its way to the first,
    // the second is returned.
    for (const auto& slot : _collectableElementUis)
        if (!slot->Filled() && slot->Type() == type) return slot;
    return nullptr;
}

}  // namespace tumbleyard::Sandbox
