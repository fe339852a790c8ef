/*
 * Names this mode's sounds and music and binds the core's audio templates to those two enums. The
 * facades reach the service through the shared base declared last, so a sound from another mode's
 * enum doesn't compile here.
 */
#pragma once

#include "core/audio/audio_service.h"
#include "core/audio/state_audio_player.h"

namespace tumbleyard::Plinkard {

// The values follow from position: `FireworksExp` is 9, and a name inserted above it would make it
// 10. Adding at the end keeps the existing numbers, which matters wherever one is stored.
enum class PlinkardSoundType {
    RifleStart,
    PistolStart,
    BulletRicochet,
    PlayerWin,
    PlayerLose,
    BoxCrash,
    BarrelExp,
    DynamiteBoxExp,
    DynamiteCrateExp,
    FireworksExp,
    StoneShot,
    StoneFall,
    StoneSpin,
    WheelShot,
    WheelRoll,
    WheelCollide,
    EnemyShot,
    EnemyDeath,
    EnemySmallLaugh,
    EnemySmallClaws,
    EnemyItch,
    EnemyLargeWave,
    EnemyMidFear,
    EnemySmallFear,
    EnemyLargeFear,
    EnemyMidScream,
    Shot,
    BulletReflection,
};

enum class PlinkardMusicType { Ambience, MainTheme };

// The core's audio framework, for this mode's sounds and music.
using ModeAudioService = Core::AudioService<PlinkardSoundType, PlinkardMusicType>;
// A class of its own rather than an alias, so it can be forward declared and is a distinct type.
class PlinkardAudioService : public ModeAudioService {};
class PlinkardSound : public Core::Sound<PlinkardSoundType> {};
class PlinkardMusic : public Core::Music<PlinkardMusicType> {};
class PlinkardStateAudioPlayer : public Core::StateAudioPlayer<PlinkardSoundType, PlinkardMusicType> {};
class PlinkardAudioAnimationLinker : public Core::AudioAnimationLinker<PlinkardSoundType, PlinkardMusicType> {};
class PlinkardAudioFacadeBase : public Core::AudioFacadeBase<PlinkardSoundType, PlinkardMusicType> {};

}  // namespace tumbleyard::Plinkard
