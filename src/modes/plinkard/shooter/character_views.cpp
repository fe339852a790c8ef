/*
 * Draws a shooter's aim and scares the units on its line. An aiming pass poses the laser, sets the
 * crosshair along it, casts a ray and compares the units hit with those of the pass before, so
 * each unit gets an animation call when it enters or leaves the line. The one-handed view turns
 * its arm bones before that pass, while the two-handed view switches a skeleton bone between
 * animation and override. Initialize must run before aiming, since it fetches the crosshair's
 * renderer and records the resting bones.
 */
#include "modes/plinkard/shooter/character_views.h"

#include <algorithm>

#include "modes/plinkard/audio/audio_facades.h"
#include "platform/animation/rig/skeleton_bone.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "platform/render/shapes/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace tumbleyard::Plinkard {

namespace {

bool Holds(const std::vector<Ref<IFearfulUnit>>& units, const IFearfulUnit* unit) {
    return std::find(units.begin(), units.end(), unit) != units.end();
}

// Moves an angle that lies within the margin out to its nearer edge: with centre 90 and margin 20,
// 80 becomes 70 and 100 becomes 110. A margin of 0 changes nothing.
float PushedAwayFrom(float centre, float margin, float angle) {
    return std::abs(angle - centre) < margin ? centre + Sign(angle - centre) * margin : angle;
}

}  // namespace

void AimPoint::Initialize() {
    _renderer = GetObject().Get<SpriteRenderer>();
    Hide();
}

void AimPoint::Show() {
    _renderer->SetEnabled(true);
}

void AimPoint::Hide() {
    _renderer->SetEnabled(false);
}

void CharacterBaseView::Describe(Fields& fields) {
    fields.Required("linePoint", _linePoint);
    fields.Required("aimable", _aimable);
    fields.Required("lineRenderer", _lineRenderer);
    fields.Required("aimPoint", _aimPoint);
    fields.Required("audioFacade", _audioFacade);
}

void CharacterBaseView::Initialize() {
    _aimPoint->Initialize();
    _lastAimedUnits.clear();
}

Object& CharacterBaseView::Laser() const {
    return _lineRenderer->GetObject();
}

void CharacterBaseView::ActivateAiming() {
    _aimPoint->Show();
    Laser().SetActive(true);
}

void CharacterBaseView::DeactivateAiming() {
    _aimPoint->Hide();
    Laser().SetActive(false);
    // Comparing an empty list with the last one sends the units still frightened back to idle.
    _aimedUnits.clear();
    FrightenAimedUnits();
}

void CharacterBaseView::Aiming(Vec2 point) {
    const Vec2 pivot = _aimable->Position();
    Laser().SetPose(_linePoint->Position(), AngleOf(point - pivot));
    const Vec2 start = Laser().ToWorld(_lineRenderer->GetPoint(0));
    const Vec2 end = Laser().ToWorld(_lineRenderer->GetPoint(1));
    // The laser starts at the line point but takes its angle from the pivot, so it can miss the
    // finger. The crosshair keeps the finger's distance instead: with the pivot at (0, 0), the
    // laser starting at (0, 4) and the finger at (3, 0), it lands at (5, 4).
    _aimPoint->Reposition(start + Normalized(end - start) * Distance(point, start));
    FindAimedUnits(pivot, end - pivot);
    FrightenAimedUnits();
}

// Only the units with nothing else in front of them feel threatened.
void CharacterBaseView::FindAimedUnits(Vec2 origin, Vec2 direction) {
    _aimedUnits.clear();
    for (const Hit& hit : Use<Physics>().Raycast(origin, direction, Physics::kNoLimit, _hitBuffer)) {
        IFearfulUnit* unit = hit.collider->GetObject().Find<IFearfulUnit>();
        if (!unit) break;
        _aimedUnits.push_back(unit);
    }
}

void CharacterBaseView::FrightenAimedUnits() {
    // A unit from the last pass may be gone by now, hence the null test.
    for (IFearfulUnit* unit : _lastAimedUnits)
        if (unit && !Holds(_aimedUnits, unit)) unit->PlayIdleAnimation();
    for (IFearfulUnit* unit : _aimedUnits)
        if (!Holds(_lastAimedUnits, unit)) unit->PlayFearAnimation();
    _lastAimedUnits = _aimedUnits;
}

void CharacterOneHandView::Describe(Fields& fields) {
    CharacterBaseView::Describe(fields);
    fields.Optional("aimAngleOffset", _aimAngleOffset);
    fields.Required("rotatables", _rotatables);
}

void CharacterOneHandView::Initialize() {
    CharacterBaseView::Initialize();
    // Without this, a second Initialize would list the bones twice.
    _offsets.clear();
    for (const Ref<Object>& bone : _rotatables) _offsets.push_back({bone, bone->LocalRotation()});
    _audioFacade->PlayPistolStart();
}

void CharacterOneHandView::StartAiming(Vec2 point) {
    ActivateAiming();
    Aiming(point);
}

void CharacterOneHandView::Aiming(Vec2 point) {
    for (const Offset& offset : _offsets)
        offset.Target->SetRotation(AngleOf(point - offset.Target->Position()) - _aimAngleOffset);
    CharacterBaseView::Aiming(point);
}

void CharacterOneHandView::StopAiming(Vec2 point) {
    DeactivateAiming();
    Aiming(point);
    // Comes last because Aiming has just turned the bones again.
    for (const Offset& offset : _offsets) offset.Target->SetLocalRotation(offset.Rotation);
}

void CharacterTwoHandView::Describe(Fields& fields) {
    CharacterBaseView::Describe(fields);
    fields.Required("utilityBone", _utilityBone);
    fields.Optional("upperAngleLimit", _upperAngleLimit);
    fields.Optional("lowerAngleLimit", _lowerAngleLimit);
}

void CharacterTwoHandView::Initialize() {
    CharacterBaseView::Initialize();
    _audioFacade->PlayRifleStart();
}

void CharacterTwoHandView::StartAiming(Vec2 /*point*/) {
    _utilityBone->SetMode(SkeletonBone::Mode::Override);
    ActivateAiming();
}

void CharacterTwoHandView::StopAiming(Vec2 /*point*/) {
    _utilityBone->SetMode(SkeletonBone::Mode::Follow);
    DeactivateAiming();
}

float CharacterTwoHandView::CalculateRotation(Vec2 point, Vec2 bonePosition) const {
    const float angle = DeltaAngle(AngleOf(point - bonePosition), 180) + 180;
    return PushedAwayFrom(270, _lowerAngleLimit, PushedAwayFrom(90, _upperAngleLimit, angle));
}

}  // namespace tumbleyard::Plinkard
