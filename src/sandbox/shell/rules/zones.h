#pragma once

#include "platform/base/color.h"
#include "platform/content/content_event.h"
#include "platform/physics/contact.h"
#include "platform/scene/layers.h"
#include "sandbox/shell/rules/level_rules.h"
#include "sandbox/simulation/contracts/interaction.h"

namespace tumbleyard {
class AudioSource;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// The colour in which a tool may show a zone; the game draws nothing for it. Fields: color, alternativeColor.
class ColliderVisualizer : public Component {
public:
    void Describe(Fields& fields) override;

    void ToggleColor() { _defaultColor = !_defaultColor; }
    Color CurrentColor() const { return _defaultColor ? _color : _alternativeColor; }

private:
    Color _color{0, 1, 0};
    Color _alternativeColor{1, 0, 0};
    bool _defaultColor = true;
};

// A zone that, once entered, offers its point as the place to be revived at.
//
// Fields: priority (a lower one never replaces a higher), point, layers, colliderVisualizer, onReached (see
// BoundCalls).
class CheckPoint : public LevelRule, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    void UpdateCheakPoint();

private:
    int _priority = 0;
    Ref<Object> _point;
    LayerMask _layers;
    Ref<ColliderVisualizer> _colliderVisualizer;
    BoundCalls _onReached;
    bool _completed = false;
};

// The goal: a zone that wins the location. Fields: layer (those that count), auSource.
class WinOnLayerInter : public LevelRule, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    void Complete();

private:
    LayerMask _layer;
    Ref<AudioSource> _auSource;
    bool _complete = false;
};

// A zone that kills a character whose interaction trigger enters it.
class WaterInteraction : public Component, public TriggerListener, public IInteractable {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tumbleyard::Sandbox
