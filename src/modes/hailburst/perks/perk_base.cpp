/*
 * Gives all perks a common life: On and Off keep the active flag and call the derived class's
 * Apply and Revert. PerksContainer gathers the perks below its object.
 */
#include "modes/hailburst/perks/perk_base.h"

#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/perks/perks_service.h"
#include "platform/content/fields.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_field.h"

namespace tumbleyard::Hailburst {

void PerkBase::Describe(Fields& fields) {
    fields.Required("sprite", _sprite);
    fields.Required("title", _title);
    fields.Optional("description", _description);
    fields.Optional("perkType", _perkType);
    fields.Optional("nextStage", _nextStage);
    fields.Optional("isNotFirstState", _isNotFirstState);
}

void PerkBase::Construct(AllServices& allServices) {
    _perksService = allServices.GetService<PerksService>();
}

void PerkBase::On() {
    // Tested before the flag is set, so a repeated On applies the perk again without offering its
    // next stage twice.
    if (!_isActive && _nextStage) _perksService->AddPerk(*_nextStage);
    _isActive = true;
    Apply();
}

void PerkBase::Off() {
    _isActive = false;
    Revert();
}

const std::vector<Ref<PerkBase>>& PerksContainer::Perks() {
    // An empty list means no search has succeeded yet; once filled, it is not refreshed.
    if (_perks.empty())
        for (PerkBase* perk : GetObject().FindAllInChildren<PerkBase>()) _perks.push_back(perk);
    return _perks;
}

}  // namespace tumbleyard::Hailburst
