#pragma once

#include <array>
#include <vector>

#include "core/composition/lifecycle.h"
#include "modes/plinkard/contracts.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class LineRenderer;
class SkeletonBone;
class SpriteRenderer;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

class CharacterAudioFacade;

// The crosshair: the sprite beside it.
class AimPoint : public Component, public Core::IInitializable {
public:
    void Initialize() override;

    void Show();
    void Hide();
    void Reposition(Vec2 point) { GetObject().SetPosition(point); }

private:
    Ref<SpriteRenderer> _renderer;
};

// How a shooter aims: it draws the laser and the crosshair, and frightens the units on the line.
//
// Fields: aimable (the pivot), linePoint (the muzzle), lineRenderer (the laser, along its own x axis), aimPoint,
// audioFacade.
class CharacterBaseView : public Component, public Core::IInitializable, public Core::IActivable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Activate() override { SetEnabled(true); }
    void Deactivate() override { SetEnabled(false); }

    virtual Vec2 GetGunPosition() const { return {}; }
    virtual Vec2 GetGunDirection() const { return {}; }
    virtual void StartAiming(Vec2 /*point*/) {}
    virtual void Aiming(Vec2 point);
    virtual void StopAiming(Vec2 /*point*/) {}

protected:
    void ActivateAiming();
    void DeactivateAiming();
    Object& Laser() const;

    Ref<CharacterAudioFacade> _audioFacade;

private:
    static constexpr size_t _hitBufferSize = 20;

    void FindAimedUnits(Vec2 origin, Vec2 direction);
    void FrightenAimedUnits();

    Ref<Object> _linePoint;
    Ref<Object> _aimable;
    Ref<LineRenderer> _lineRenderer;
    Ref<AimPoint> _aimPoint;
    std::array<Hit, _hitBufferSize> _hitBuffer;
    std::vector<Ref<IFearfulUnit>> _aimedUnits;
    std::vector<Ref<IFearfulUnit>> _lastAimedUnits;
};

// Aims by turning arm bones towards the finger.
//
// Fields: rotatables (the bones), aimAngleOffset (where their art points, in degrees; 120).
class CharacterOneHandView : public CharacterBaseView {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    Vec2 GetGunPosition() const override { return Laser().Position(); }
    Vec2 GetGunDirection() const override { return DirectionOf(Laser().Rotation()); }
    void StartAiming(Vec2 point) override;
    void Aiming(Vec2 point) override;
    void StopAiming(Vec2 point) override;

private:
    // An arm bone and its angle at rest.
    struct Offset {
        Ref<Object> Target;
        float Rotation;
    };

    float _aimAngleOffset = 120;
    std::vector<Ref<Object>> _rotatables;
    std::vector<Offset> _offsets;
};

// Takes a skeleton's bone over from the animation while the player aims.
//
// Fields: utilityBone, upperAngleLimit and lowerAngleLimit (how near to straight up and down it may point).
class CharacterTwoHandView : public CharacterBaseView {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void StartAiming(Vec2 point) override;
    void Aiming(Vec2 /*point*/) override {}
    void StopAiming(Vec2 point) override;
    // The angle from the bone to the point, from 0 to 360, kept out of the two limits.
    float CalculateRotation(Vec2 point, Vec2 bonePosition) const;

private:
    Ref<SkeletonBone> _utilityBone;
    float _upperAngleLimit = 0;
    float _lowerAngleLimit = 0;
};

}  // namespace tumbleyard::Plinkard
