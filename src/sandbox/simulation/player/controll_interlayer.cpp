/*
 * Moves one character in and out of the player's hands. A tap on the mark, or a
 * CharacterControllStarter, leads to StartControll, which builds the controls from a template,
 * hands them their references and enters them. The exit button, the character's death or the end
 * of this component leads to StopControll, which takes them down again. _underControll guards both
 * ways, so a repeated call changes nothing.
 */
#include "sandbox/simulation/player/controll_interlayer.h"

#include "platform/base/log.h"
#include "platform/content/fields.h"
#include "sandbox/shell/flow/reloader.h"
#include "sandbox/simulation/ai/ai_enemy_target.h"
#include "sandbox/simulation/character/character.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/controls/scaled_button.h"
#include "sandbox/simulation/player/character_interaction_trigger.h"
#include "sandbox/simulation/player/playable_character_mark.h"
#include "sandbox/simulation/player/player.h"
#include "sandbox/simulation/player/player_character_controll.h"
#include "sandbox/simulation/puppet/puppet_rotator.h"

namespace tumbleyard::Sandbox {

void ControllInterlayer::Describe(Fields& fields) {
    fields.Required("playerControllPrefab", _playerControllPrefab);
    fields.Required("characterParent", _characterParent);
    fields.Required("playableCharacterMark", _playableCharacterMark);
    fields.Required("characterInteractionTrigger", _characterInteractionTrigger);
    fields.Required("aiEnemyTarget", _aiEnemyTarget);
    fields.Required("mainBody", _mainBody);
    fields.Required("inputConfig", _inputConfig);
    fields.Required("puppetRotator", _puppetRotator);
    fields.Required("character", _character);
}

void ControllInterlayer::Construct(ExitCharacterButton& exitCharacterButton, Reloader& reloader) {
    _exitCharacterButton = exitCharacterButton;
    reloader.BeforeReload.Add(this, [this] { _reload = true; });
}

void ControllInterlayer::Awake() {
    _inputListener = GetObject().FindInChildren<IInputListener>();
    // Steering and the death event both go through the listener, so without one the component
    // takes itself away.
    if (_inputListener) return;
    Log::Error("Can`t find tumbleyard::Sandbox::IInputListener");
    RemoveNow();
}

void ControllInterlayer::Start() {
    _playableCharacterMark->OnClick.Add(this, &ControllInterlayer::StartControll);
    _exitCharacterButton->OnClick.Add(this, &ControllInterlayer::StopControll);
}

void ControllInterlayer::OnDestroy() {
    // Nothing clears _reload once it is set, so an end during a reload leaves the mark, the
    // trigger and the controls as they are.
    if (!_reload) StopControll();
}

void ControllInterlayer::StartControll() {
    if (_underControll || _character->IsDead()) return;
    _playableCharacterMark->GetObject().SetActive(false);
    _characterInteractionTrigger->GetObject().SetActive(true);

    _playerCharacterControll =
        DIContainerRef::GetContainer().Instantiate(_playerControllPrefab, {.parent = _characterParent});
    Object& playerControll = _playerCharacterControll->GetObject();
    playerControll.SetLocalPosition3({1, 1, 1});
    playerControll.SetLocalRotation(0);
    _player = playerControll.Get<Player>();
    _player->Setup(*_mainBody, *_character);
    // Has to precede OnEnter, which uses the listener, the enemy target and the input config at
    // once.
    _playerCharacterControll->Setup(*_mainBody, *_inputConfig, *_puppetRotator, *_inputListener, *_aiEnemyTarget,
                                    *_characterInteractionTrigger);
    _playerCharacterControll->OnEnter();
    _underControll = true;
    _inputListener->OnDie().Add(this, &ControllInterlayer::OnCharacterDie);
}

void ControllInterlayer::StopControll() {
    // The flag falls before the work is done, so a call that comes in meanwhile, or OnDestroy
    // after a death, returns here.
    if (!std::exchange(_underControll, false)) return;
    _playableCharacterMark->GetObject().SetActive(true);
    _characterInteractionTrigger->GetObject().SetActive(false);
    if (PlayerCharacterControll* controll = std::exchange(_playerCharacterControll, nullptr)) {
        controll->OnExit();
        controll->GetObject().Destroy();
    }
    _player = nullptr;
    _inputListener->OnDie().Remove(this);
}

void ControllInterlayer::OnCharacterDie() {
    // Must come first, because StopControll clears _player.
    _player->OnPlayerDie();
    StopControll();
    // StopControll has just shown the mark again, and a dead character must not offer itself for a
    // tap.
    _playableCharacterMark->GetObject().SetActive(false);
}

void CharacterControllStarter::Describe(Fields& fields) {
    fields.Optional("controllInterlayer", _controllInterlayer);
}

void CharacterControllStarter::Start() {
    // An interlayer named in the fields wins; the search runs only when there is none.
    if (!_controllInterlayer) _controllInterlayer = GetWorld().FindFirst<ControllInterlayer>();
    _controllInterlayer->StartControll();
}

}  // namespace tumbleyard::Sandbox
