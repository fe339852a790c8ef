/*
 * Connects a component to Drawing, which holds an entry for it while it is enabled, and passes
 * changes of visibility on to the listeners on its object. `_slot` is the index of that entry, and
 * both sides depend on it being current.
 */
#include "platform/render/drawable.h"

#include <stdexcept>

#include "platform/content/fields.h"
#include "platform/render/drawing.h"

namespace tumbleyard {

template <>
struct FieldCodec<Drawable::LayerRank> {
    static void Read(Drawable::LayerRank& layer, const Node& node, LoadContext& context) {
        const auto rank = context.GetWorld().Get<Drawing>().RankOfLayer(node.AsText());
        if (!rank) node.FailExpected("a sorting layer from project.yaml");
        layer.value = *rank;
    }
};

void Drawable::Describe(Fields& fields) {
    fields.Optional("sortingLayer", _layer);
    fields.Optional("order", _order);
    fields.Optional("masked", _masked);
    fields.Optional("mask", _isMask);
}

void Drawable::OnEnable() {
    Use<Drawing>().Add(*this);
}

void Drawable::OnDisable() {
    Use<Drawing>().Remove(*this);
}

const std::string& Drawable::SortingLayer() const {
    return Use<Drawing>().LayerOfRank(_layer.value);
}

void Drawable::SetSortingLayer(std::string_view name) {
    const auto rank = Use<Drawing>().RankOfLayer(name);
    if (!rank) throw std::invalid_argument("There is no sorting layer \"" + std::string(name) + "\"");
    if (*rank == _layer.value) return;
    _layer.value = *rank;
    Resort();
}

void Drawable::SetSortingOrder(int order) {
    if (order == _order) return;
    _order = order;
    Resort();
}

void Drawable::Resort() {
    // Without an entry there is nothing to move. Drawing reads the new layer and order when the
    // component is enabled.
    if (_slot == kNoSlot) return;
    Drawing& drawing = Use<Drawing>();
    // The entry holds copies of the layer and order it is sorted by, so it is replaced rather than
    // edited.
    drawing.Remove(*this);
    drawing.Add(*this);
}

void Drawable::ReportVisibility() {
    // A drawable can be queued more than once, or be back where it was by now. Only a real change
    // is reported.
    if (_visible == _inView) return;
    // Set before the calls, so that listeners already see the new state in IsVisible.
    _visible = _inView;
    const auto report = _visible ? &VisibilityListener::OnBecameVisible : &VisibilityListener::OnBecameInvisible;
    const Ref<Object> object = GetObject();
    // By index, since a listener may add components or destroy the object.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (auto* listener = dynamic_cast<VisibilityListener*>(component)) {
            Guarded(component, [&] { (listener->*report)(); });
        }
    }
}

}  // namespace tumbleyard
