/*
 * Writes the balance into a text, once on waking and then on each update event.
 */
#include "core/coins/coins_view.h"

#include "core/coins/coins_service.h"
#include "platform/content/fields.h"
#include "platform/ui/text.h"

namespace tumbleyard::Core {

void CoinsView::Describe(Fields& fields) {
    fields.Required("text", _text);
}

void CoinsView::Awake() {
    // The event comes only with a change, so the starting balance is read here.
    UpdateView(_coinsService->CoinsCount());
    _coinsService->OnCoinsCountUpdated.Add(this, &CoinsView::UpdateView);
}

void CoinsView::UpdateView(int coinsCount) {
    _text->SetText(std::to_string(coinsCount));
}

}  // namespace tumbleyard::Core
