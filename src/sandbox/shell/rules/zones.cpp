/*
 * Reacts to colliders that enter a zone. CheckPoint and WinOnLayerInter filter by the layer of the
 * entering object, act once, and report through the bus inherited from LevelRule. WaterInteraction
 * keeps no state and no layer filter, so it acts on each entry and reaches the character directly.
 */
#include "sandbox/shell/rules/zones.h"

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "platform/physics/collider.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/contracts/signals.h"
#include "sandbox/simulation/player/character_interaction_trigger.h"

namespace tumbleyard::Sandbox {

void ColliderVisualizer::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("alternativeColor", _alternativeColor);
}

void CheckPoint::Describe(Fields& fields) {
    fields.Optional("priority", _priority);
    fields.Required("point", _point);
    fields.Required("layers", _layers);
    fields.Optional("colliderVisualizer", _colliderVisualizer);
    fields.Optional("onReached", _onReached);
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (_completed || !_layers.Has(other.GetObject().GetLayer())) return;
    UpdateCheakPoint();
    // _completed lets this run only once, so the visualizer changes from its main colour to the
    // alternative one and is not switched back here.
    if (_colliderVisualizer) _colliderVisualizer->ToggleColor();
    _completed = true;
    _onReached.Invoke();
}

void CheckPoint::UpdateCheakPoint() {
    // The priority is only passed along; this zone compares it with no other check point.
    _signalBus->Fire(CheckPointSignal{_priority, _point});
}

void WinOnLayerInter::Describe(Fields& fields) {
    fields.Required("layer", _layer);
    fields.Required("auSource", _auSource);
}

void WinOnLayerInter::OnTriggerEnter(Collider& other) {
    if (_complete || !_layer.Has(other.GetObject().GetLayer())) return;
    Complete();
    _auSource->Play();
}

void WinOnLayerInter::Complete() {
    // Set before the signal goes out, so a trigger entered while the listeners run cannot win a
    // second time.
    _complete = true;
    _signalBus->Fire<WinSignal>();
}

void WaterInteraction::OnTriggerEnter(Collider& other) {
    const auto* trigger = other.GetObject().Find<CharacterInteractionTrigger>();
    // Both an object without the trigger component and a trigger without a character end up as
    // null and are ignored.
    if (BaseCharacter* character = trigger ? trigger->GetBaseCharacter() : nullptr) character->OnDead();
}

}  // namespace tumbleyard::Sandbox
