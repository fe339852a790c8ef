#pragma once

#include "platform/content/template.h"
#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

class AIEnemyTarget;
class BaseInputConfig;
class Character;
class CharacterInteractionTrigger;
class ExitCharacterButton;
class IInputListener;
class PlayableCharacterMark;
class Player;
class PlayerCharacterControll;
class PuppetRotator;
class Reloader;

// Puts its character under the player's control when the mark is tapped, until the exit button or its death.
//
// Fields: the private members down to character.
class ControllInterlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ExitCharacterButton& exitCharacterButton, Reloader& reloader);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool UnderControll() const { return _underControll; }
    // Does nothing for a character that is under control already, or dead.
    void StartControll();
    // Does nothing for one that is not under control.
    void StopControll();

private:
    void OnCharacterDie();

    // Its root carries a Player and a PlayerCharacterControll.
    Template<PlayerCharacterControll> _playerControllPrefab;
    Ref<Object> _characterParent;
    Ref<PlayableCharacterMark> _playableCharacterMark;
    Ref<CharacterInteractionTrigger> _characterInteractionTrigger;
    Ref<AIEnemyTarget> _aiEnemyTarget;
    Ref<Object> _mainBody;
    Ref<BaseInputConfig> _inputConfig;
    Ref<PuppetRotator> _puppetRotator;
    Ref<Character> _character;

    Ref<IInputListener> _inputListener;
    Ref<Player> _player;
    Ref<PlayerCharacterControll> _playerCharacterControll;
    Ref<ExitCharacterButton> _exitCharacterButton;
    bool _reload = false;
    bool _underControll = false;
};

// Starts a level with a character under control. Fields: controllInterlayer (the scene's first when left out).
class CharacterControllStarter : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<ControllInterlayer> _controllInterlayer;
};

}  // namespace tumbleyard::Sandbox
