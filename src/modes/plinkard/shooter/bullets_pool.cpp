/*
 * Creates bullets through the game factory and remembers each one, so that all can be equipped or
 * pushed back together. The factory must be set before the first bullet is made.
 */
#include "modes/plinkard/shooter/bullets_pool.h"

#include "core/composition/game_factory.h"
#include "modes/plinkard/audio/audio_facades.h"
#include "modes/plinkard/shooter/character_weapon.h"

namespace tumbleyard::Plinkard {

void BulletsPool::Describe(Fields& fields) {
    ObjectsPool::Describe(fields);
    fields.Required("audioFacade", _audioFacade);
}

void BulletsPool::Construct(Core::GameFactory& gameFactory) {
    _gameFactory = gameFactory;
}

void BulletsPool::Construct(CharacterWeapon& weapon) {
    _weapon = weapon;
    for (Bullet* bullet : _allBullets) bullet->Equip(weapon, *_audioFacade);
}

void BulletsPool::PushAllBullets() {
    for (Bullet* bullet : _allBullets) Push(*bullet);
}

Bullet& BulletsPool::CreateInstance(const Template<Bullet>& original, Object& parent) {
    Bullet& bullet = _gameFactory->Create(original, &parent);
    // Bullets made before there is a weapon are equipped later, when Construct receives one.
    if (_weapon) bullet.Equip(*_weapon, *_audioFacade);
    _allBullets.push_back(bullet);
    return bullet;
}

}  // namespace tumbleyard::Plinkard
