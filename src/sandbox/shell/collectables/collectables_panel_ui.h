#pragma once

#include <vector>

#include "platform/content/template.h"
#include "sandbox/shell/collectables/collectable_element_ui.h"
#include "sandbox/shell/windows/base_window.h"

namespace tumbleyard {
class SignalBus;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseCollectable;

// Shows a slot for each collectable of the location, until it is won or lost.
//
// Fields: collectableUIPrefab, collectableElementParent.
class CollectablesPanelUI : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signalBus);

    void AddCollectable(const BaseCollectable& collectable);
    // The first slot of that type that is still empty, or none.
    CollectableElementUI* GetNextCollectable(CollectablesType type) const;

private:
    Template<CollectableElementUI> _collectableUIPrefab;
    Ref<Object> _collectableElementParent;
    std::vector<Ref<CollectableElementUI>> _collectableElementUis;
};

}  // namespace tumbleyard::Sandbox
