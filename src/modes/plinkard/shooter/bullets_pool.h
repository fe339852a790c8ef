#pragma once

#include <vector>

#include "core/composition/objects_pool.h"
#include "modes/plinkard/shooter/bullet.h"

namespace tumbleyard::Core {
class GameFactory;
}  // namespace tumbleyard::Core

namespace tumbleyard::Plinkard {

// The bullets that every level's shooter draws on. Fields: audioFacade, and those of ObjectsPool.
class BulletsPool : public Core::ObjectsPool<Bullet> {
public:
    void Describe(Fields& fields) override;
    void Construct(Core::GameFactory& gameFactory);
    static constexpr void (BulletsPool::*kInjectionMethod)(Core::GameFactory&) = &BulletsPool::Construct;

    // Hands all bullets, also those made later, to a new shooter's weapon.
    void Construct(CharacterWeapon& weapon);
    void PushAllBullets();

private:
    Bullet& CreateInstance(const Template<Bullet>& original, Object& parent) override;

    Ref<BulletAudioFacade> _audioFacade;
    std::vector<Ref<Bullet>> _allBullets;
    Ref<Core::GameFactory> _gameFactory;
    Ref<CharacterWeapon> _weapon;
};

}  // namespace tumbleyard::Plinkard
