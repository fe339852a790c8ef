/*
 * Binds weapon slots to content, where the list and both names in each slot are required.
 */
#include "modes/plinkard/shooter/weapon_slots.h"

#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void WeaponSlot::Describe(Fields& fields) {
    fields.Required("attachment", _attachment);
    fields.Required("bone", _bone);
}

void WeaponSlotsFacade::Describe(Fields& fields) {
    fields.Required("weaponSlots", _weaponSlots);
}

}  // namespace tumbleyard::Plinkard
