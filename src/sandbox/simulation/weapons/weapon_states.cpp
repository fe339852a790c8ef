/*
 * Makes a free weapon available and a taken one harmful by switching its interaction zone and the
 * layer of its listed parts together.
 */
#include "sandbox/simulation/weapons/weapon_states.h"

#include <utility>

#include "sandbox/simulation/contracts/game_layers.h"
#include "sandbox/simulation/weapons/weapon_interaction.h"

namespace tumbleyard::Sandbox {

WeaponDropState::WeaponDropState(WeaponInteraction* weaponInteraction, std::vector<Ref<Object>> changeLayerToDamage)
    : _weaponInteraction(weaponInteraction), _changeLayerToDamage(std::move(changeLayerToDamage)) {}

void WeaponDropState::SetFree(bool free) const {
    // The zone is optional: without an interaction or a collider, only the layers change.
    if (Collider* zone = _weaponInteraction ? _weaponInteraction->GetCollider() : nullptr) zone->SetEnabled(free);
    for (Object* part : _changeLayerToDamage)
        if (part) part->SetLayer(free ? GameLayers::WEAPON_LAYER : GameLayers::DAMAGE_WEAPON_LAYER);
}

}  // namespace tumbleyard::Sandbox
