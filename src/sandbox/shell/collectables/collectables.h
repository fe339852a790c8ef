#pragma once

#include <vector>

#include "platform/physics/contact.h"
#include "platform/scene/layers.h"
#include "platform/tween/tween.h"
#include "sandbox/shell/collectables/collectable_element_ui.h"
#include "sandbox/shell/flow/level_config.h"

namespace tumbleyard {
class AudioSource;
class ObjectPool;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class CollectablesPanelUI;
class FlyIconsFabric;
class LevelMeta;
class PoolHub;
class WinWindow;

// A pick-up that adds to the reward of its location.
//
// Fields: type, uiSprite (for the slots), layers (that collect it), visualTransform (hidden once collected),
// rewardConfigs, audioSource, particlePool, and fly with flyDelta (the height it hovers to) and flyDuration.
class BaseCollectable : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void Construct(PoolHub& poolHub, LevelMeta& levelMeta);
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    virtual void Collect();

    const Sprite* UISprite() const { return _uISprite; }
    CollectablesType Type() const { return _type; }
    int ID() const { return _id; }
    void SetId(int id) { _id = id; }

private:
    CollectablesType _type = CollectablesType::None;
    const Sprite* _uISprite = nullptr;
    LayerMask _layers;
    Ref<AudioSource> _audioSource;
    Ref<ObjectPool> _particlePool;
    Ref<Object> _visualTransform;
    std::vector<RewardConfig> _rewardConfigs;
    int _id = 0;
    bool _fly = false;
    float _flyDelta = 0;
    float _flyDuration = 1;

    Ref<PoolHub> _poolHub;
    LevelMeta* _levelMeta = nullptr;
    bool _collected = false;
    Tween _flyTween;
};

// A collectable that flies into the next free slot of the panel. Fields: flyUICount (icons), and its base's.
class LemonColletables : public BaseCollectable {
public:
    void Describe(Fields& fields) override;
    void Construct(PoolHub& poolHub, LevelMeta& levelMeta, FlyIconsFabric& flyIconsFabric,
                   CollectablesPanelUI& collectablesPanelUI);

    void Collect() override;

private:
    int _flyUICount = 1;
    Ref<FlyIconsFabric> _flyIconsFabric;
    Ref<CollectablesPanelUI> _collectablesPanelUI;
};

// Numbers a location's collectables and gives each its slots.
//
// Fields: baseCollectables. Saved progress refers to their places in this list, so new ones go at its end.
class InitializeCollectables : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(CollectablesPanelUI& collectablesPanelUI, WinWindow& winWindow);
    void Start() override;

    void SetID();

private:
    std::vector<Ref<BaseCollectable>> _baseCollectables;
    Ref<CollectablesPanelUI> _collectablesPanelUI;
    Ref<WinWindow> _winWindow;
};

}  // namespace tumbleyard::Sandbox
