/*
 * Translates obstacle events into the mode's sounds and passes them to the audio service, choosing
 * by explosive type or by whether the shape is a stone. Rolling loops are started and stopped
 * through the same mapping, so a stop reaches the sound that the matching start began.
 */
#include "modes/plinkard/audio/audio_facades.h"

namespace tumbleyard::Plinkard {

namespace {

using enum PlinkardSoundType;

PlinkardSoundType RollLoopOf(RollingShapeType type) {
    return type == RollingShapeType::Stone ? StoneSpin : WheelRoll;
}

}  // namespace

void HittableAudioFacade::OnDisable() {
    // The component may be disabled before it has a service, and then there is no loop to stop.
    if (!_service) return;
    RollLoopStop(RollingShapeType::Stone);
    // `Cylinder` stands here for every shape but stone, as they share one loop; the two calls
    // cover both loops.
    RollLoopStop(RollingShapeType::Cylinder);
}

void HittableAudioFacade::PlayExplosion(ExplosiveType type) {
    switch (type) {
        case ExplosiveType::Barrel: return _service->PlaySound(BarrelExp);
        case ExplosiveType::Dynamite: return _service->PlaySound(DynamiteBoxExp);
        case ExplosiveType::BigDynamite: return _service->PlaySound(DynamiteCrateExp);
        case ExplosiveType::Fireworks: return _service->PlaySound(FireworksExp);
    }
}

void HittableAudioFacade::HitPlay(RollingShapeType type) {
    _service->PlaySound(type == RollingShapeType::Stone ? StoneShot : WheelShot);
}

void HittableAudioFacade::CollisionPlay(RollingShapeType type) {
    _service->PlaySound(type == RollingShapeType::Stone ? StoneFall : WheelCollide);
}

void HittableAudioFacade::RollLoopPlay(RollingShapeType type) {
    _service->PlaySoundLooped(RollLoopOf(type));
}

void HittableAudioFacade::RollLoopStop(RollingShapeType type) {
    _service->StopSound(RollLoopOf(type));
}

}  // namespace tumbleyard::Plinkard
