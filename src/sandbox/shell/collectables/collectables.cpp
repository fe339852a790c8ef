/*
 * Takes a pick-up from contact to reward. At Start, the collectables of a location are numbered
 * and get their slots in the panel and the win window. Contact with an accepted layer then leads
 * to Collect, which books the reward under that number, plays the effects and hides the visual.
 * The lemon variant also reserves a panel slot and sends icons to fill it.
 */
#include "sandbox/shell/collectables/collectables.h"

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "platform/inject/object_pool.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_field.h"
#include "sandbox/shell/collectables/collectables_panel_ui.h"
#include "sandbox/shell/collectables/fly_icons.h"
#include "sandbox/shell/flow/level_meta.h"
#include "sandbox/shell/results/win_window.h"
#include "sandbox/shell/spawning/pool_hub.h"

namespace tumbleyard::Sandbox {

void BaseCollectable::Describe(Fields& fields) {
    fields.Optional("type", _type);
    fields.Required("uiSprite", _uISprite);
    fields.Required("layers", _layers);
    fields.Optional("audioSource", _audioSource);
    fields.Optional("particlePool", _particlePool);
    fields.Required("visualTransform", _visualTransform);
    fields.Optional("rewardConfigs", _rewardConfigs);
    fields.Optional("fly", _fly);
    fields.Optional("flyDelta", _flyDelta);
    fields.Optional("flyDuration", _flyDuration);
}

void BaseCollectable::Construct(PoolHub& poolHub, LevelMeta& levelMeta) {
    _poolHub = poolHub;
    _levelMeta = &levelMeta;
}

void BaseCollectable::Start() {
    if (!_fly) return;
    // Swings between the starting height and flyDelta without end, until Collect kills it.
    _flyTween = TweenLocalY(*_visualTransform, _flyDelta, _flyDuration)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(kForever, LoopType::Yoyo);
}

void BaseCollectable::OnTriggerEnter(Collider& other) {
    if (!_collected && _layers.Has(other.GetObject().GetLayer())) Collect();
}

void BaseCollectable::Collect() {
    // OnTriggerEnter is what checks this flag; calling Collect directly a second time would add
    // the reward again.
    _collected = true;
    _levelMeta->AddCollectableReward(_rewardConfigs, _id);
    _flyTween.Kill();
    if (_audioSource) _audioSource->Play();
    if (_particlePool) _poolHub->Spawn(*_particlePool, _visualTransform->Position());
    _visualTransform->SetActive(false);
}

void LemonColletables::Describe(Fields& fields) {
    BaseCollectable::Describe(fields);
    fields.Optional("flyUICount", _flyUICount);
}

void LemonColletables::Construct(PoolHub& poolHub, LevelMeta& levelMeta, FlyIconsFabric& flyIconsFabric,
                                 CollectablesPanelUI& collectablesPanelUI) {
    // Construct is not virtual, so the base has to be handed its share here, or Collect would find
    // no level meta.
    BaseCollectable::Construct(poolHub, levelMeta);
    _flyIconsFabric = flyIconsFabric;
    _collectablesPanelUI = collectablesPanelUI;
}

void LemonColletables::Collect() {
    BaseCollectable::Collect();
    // The reward is already booked at this point, so without a free slot just the flight is left
    // out.
    const Ref<CollectableElementUI> slot = _collectablesPanelUI->GetNextCollectable(Type());
    if (!slot) return;
    // Reserved before the icons leave, so that a second lemon collected meanwhile gets the next
    // slot. The image appears when an icon arrives, which takes a flyUICount of at least 1; with 3
    // icons the slot is punched three times.
    slot->MarkFilled();
    _flyIconsFabric->SpawnIcons(UISprite(), slot->RectTransform(), GetObject().Position(), _flyUICount, [slot] {
        slot->Fill();
        slot->PunchAnimation();
    });
}

void InitializeCollectables::Describe(Fields& fields) {
    fields.Required("baseCollectables", _baseCollectables);
}

void InitializeCollectables::Construct(CollectablesPanelUI& collectablesPanelUI, WinWindow& winWindow) {
    _collectablesPanelUI = collectablesPanelUI;
    _winWindow = winWindow;
}

void InitializeCollectables::Start() {
    SetID();
    for (const auto& collectable : _baseCollectables) _collectablesPanelUI->AddCollectable(*collectable);
    for (const auto& collectable : _baseCollectables) _winWindow->AddCollectables(collectable->UISprite());
}

void InitializeCollectables::SetID() {
    int id = 0;
    // Counting starts at 1, so three collectables get 1, 2 and 3, and 0 remains the number of one
    // not yet counted.
    for (const auto& collectable : _baseCollectables) collectable->SetId(++id);
}

}  // namespace tumbleyard::Sandbox
