#pragma once

#include "modes/plinkard/audio/plinkard_audio.h"
#include "modes/plinkard/obstacles/obstacle_types.h"

namespace tumbleyard::Plinkard {

// The mode's music.
class GeneralAudioFacade : public PlinkardAudioFacadeBase {
public:
    void PlayMusic() { _service->PlayMusic(PlinkardMusicType::MainTheme); }
};

// The shooter's sounds.
class CharacterAudioFacade : public PlinkardAudioFacadeBase {
public:
    void PlayShot() { _service->PlaySound(PlinkardSoundType::Shot); }
    void PlayRifleStart() { _service->PlaySound(PlinkardSoundType::RifleStart); }
    void PlayPistolStart() { _service->PlaySound(PlinkardSoundType::PistolStart); }
    void PlayWin() { _service->PlaySound(PlinkardSoundType::PlayerWin); }
    void PlayLose() { _service->PlaySound(PlinkardSoundType::PlayerLose); }
};

// The sounds of a bounce.
class BulletAudioFacade : public PlinkardAudioFacadeBase {
public:
    void PlayReflection() { _service->PlaySound(PlinkardSoundType::BulletReflection); }
    void PlayRicochet() { _service->PlaySound(PlinkardSoundType::BulletRicochet); }
};

// An enemy's cry when it is shot.
class EnemyAudioFacade : public PlinkardAudioFacadeBase {
public:
    void PlayEnemyShot() { _service->PlaySound(PlinkardSoundType::EnemyShot); }
};

// The obstacles' sounds. All stones share one rolling loop, and all other shapes another.
class HittableAudioFacade : public PlinkardAudioFacadeBase {
public:
    void OnDisable() override;

    void PlayExplosion(ExplosiveType type);
    void PlayWoodBreak() { _service->PlaySound(PlinkardSoundType::BoxCrash); }
    void HitPlay(RollingShapeType type);
    void CollisionPlay(RollingShapeType type);
    void RollLoopPlay(RollingShapeType type);
    void RollLoopStop(RollingShapeType type);
};

}  // namespace tumbleyard::Plinkard
