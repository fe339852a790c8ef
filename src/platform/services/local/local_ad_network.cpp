/*
 * Plays an ad by instantiating the panel's template and holding the game's time until the panel
 * reports its end. While _panel is set, IsReady refuses another ad, so Show does nothing.
 */
#include "platform/services/local/local_ad_network.h"

#include "platform/content/content.h"
#include "platform/content/fields.h"
#include "platform/services/local/ad_break_panel.h"

namespace tumbleyard {

LocalAdNetwork::LocalAdNetwork(World& world) : _world(world) {
    world.Get<Content>().ReadSettings("ads", *this);
}

void LocalAdNetwork::Describe(Fields& fields) {
    fields.Optional("panel", _template);
}

void LocalAdNetwork::Show(AdType type) {
    if (!IsReady(type)) return;
    _panel = _world.Instantiate(_template);
    // If a scene change took the panel away, nothing would be left to release the held time.
    _panel->GetObject().KeepAcrossScenes();
    _panel->OnEnded.Add(this, [this, type](bool wasCompleted) { Close(type, wasCompleted); });
    _panel->Play(type);
    _world.Time().SetHeld(true);
    OnOpening.Raise({.type = type, .network = "Local"});
}

void LocalAdNetwork::Close(AdType type, bool wasCompleted) {
    // _panel is emptied and time released before the events, so a listener may show the next ad at
    // once.
    std::exchange(_panel, nullptr)->GetObject().DestroyNow();
    _world.Time().SetHeld(false);
    if (wasCompleted) OnRewardedCompleted.Raise();
    (type == AdType::Rewarded ? OnRewardedClosed : OnInterstitialClosed).Raise();
}

}  // namespace tumbleyard
