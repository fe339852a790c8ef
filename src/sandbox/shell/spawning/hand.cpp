/*
 * Turns a tap on the background into a new object of the chosen catalogue entry. Update filters
 * the taps and SpawnAt creates the object, shows the effect and raises OnSpawnObject. If the
 * object is a weapon, SpawnAt also looks for a playable character under the pointer and starts
 * HandOver. The choice is not cleared by spawning, so each further tap creates another object
 * until RemoveLastDate is called.
 */
#include "sandbox/shell/spawning/hand.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/shell/camera/i_drag_service.h"
#include "sandbox/shell/camera/scripted_background.h"
#include "sandbox/shell/spawning/spawn_objects.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/character/character.h"
#include "sandbox/simulation/player/playable_character_mark.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

void Hand::Describe(Fields& fields) {
    fields.Required("spawnObjects", _spawnObjects);
    fields.Optional("spawnEffect", _spawnEffect);
}

void Hand::Construct(CameraConverter& cameraConverter, IDragService& dragService) {
    _cameraConverter = cameraConverter;
    _dragService = dragService;
}

void Hand::Update() {
    const Input& input = Use<Input>();
    // HaveData guards SpawnAt, which reads _currentData without a check of its own.
    if (!HaveData() || !input.PointerDown() || _cameraConverter->IsPointerOverUIObject()) return;
    const Vec2 point = _cameraConverter->ScreenToWorldPoint(input.PointerPosition());
    // The hits are written to _hits, so at most five colliders at the point are considered.
    const std::span<Hit> hits = Use<Physics>().PointCast(point, _hits);
    const auto isBackground = [](const Hit& hit) { return hit.collider->GetObject().Find<ScriptedBackground>(); };
    if (std::any_of(hits.begin(), hits.end(), isBackground)) SpawnAt(input.PointerPosition(), point);
}

// Only the address of the data is kept, so the entry has to outlive the choice.
void Hand::AddDate(ChooseType type, const BaseData& data) {
    _currentType = type;
    _currentData = &data;
}

void Hand::RemoveLastDate() {
    _currentType = ChooseType::Unit;
    _currentData = nullptr;
}

void Hand::SpawnAt(Vec2 pointer, Vec2 worldPoint) {
    const Object* created = _spawnObjects->CreatingGameObjectFromLibrary(_currentType, _currentData->Id);
    // When nothing was created, there is no effect and no event either.
    if (!created) return;
    if (_spawnEffect) _spawnObjects->CreateParticle(_spawnEffect, worldPoint);
    OnSpawnObject.Raise();

    auto* weapon = created->Find<PickableWeapon>();
    if (!weapon) return;
    // This cast takes the screen position, unlike the effect above, which needs the world point.
    // The first marked character among the hits gets the weapon.
    for (const Hit& hit : _dragService->GetRaycastObjects(pointer)) {
        if (const auto* mark = hit.collider->GetObject().Find<PlayableCharacterMark>()) {
            StartRoutine(HandOver(mark->GetCharacter(), weapon));
            return;
        }
    }
}

// The parameters are Refs held by value, so they last across the wait and can be tested
// afterwards, in case either object has gone meanwhile.
Routine Hand::HandOver(Ref<BaseCharacter> character, Ref<PickableWeapon> weapon) {
    // By then the weapon has started.
    co_await NextFrame();
    if (character && weapon) character->PickUpWeapon(*weapon);
}

}  // namespace tumbleyard::Sandbox
