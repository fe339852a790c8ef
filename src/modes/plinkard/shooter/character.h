#pragma once

#include "core/composition/lifecycle.h"
#include "modes/plinkard/flow/points.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {
class RagdollService;
}  // namespace tumbleyard::Core

namespace tumbleyard::Plinkard {

class BulletsPool;
class CharacterAudioFacade;
class CharacterOneHandView;
class CharacterWeapon;
class LevelService;

// The shooter. With no bullet left it neither aims nor fires. Needs a CharacterWeapon beside it.
class Character : public Component, public Core::IInitializable {
public:
    static constexpr auto kInjectionMethod = nullptr;

    void Describe(Fields& fields) override;
    void Construct(LevelService& levelService, BulletsPool& bulletsPool, Vec2 start);
    void Initialize() override;
    void SetHandSelection(CharacterType type);

    void StartAiming(Vec2 point);
    void RotateHand(Vec2 point);
    // Puts the gun down without firing.
    void StopAiming(Vec2 point);
    void Shoot(Vec2 point);
    void CheckBulletCounter();

private:
    Ref<CharacterAudioFacade> _audioFacade;
    Ref<CharacterOneHandView> _aimable;
    Ref<Core::RagdollService> _ragdoll;
    Ref<LevelService> _levelService;
    Ref<CharacterWeapon> _weapon;
    Ref<BulletsPool> _bulletsPool;
};

}  // namespace tumbleyard::Plinkard
