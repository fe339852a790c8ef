#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard::Plinkard {

// Names a weapon's picture and the skeleton bone that carries it.
class WeaponSlot {
public:
    void Describe(Fields& fields);

private:
    std::string _attachment;
    std::string _bone;
};

// Lists a shooter's weapon slots.
class WeaponSlotsFacade : public Component {
public:
    void Describe(Fields& fields) override;

private:
    std::vector<WeaponSlot> _weaponSlots;
};

}  // namespace tumbleyard::Plinkard
