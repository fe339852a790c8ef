#include "sandbox/simulation/puppet/stairs.h"

#include <algorithm>

#include "sandbox/simulation/player/character_interaction_trigger.h"
#include "sandbox/simulation/puppet/puppet_master_2d.h"

namespace tumbleyard::Sandbox {

namespace {

StairsHasher* HasherOf(const Collider& collider) {
    const auto* trigger = collider.GetObject().Find<CharacterInteractionTrigger>();
    return trigger ? trigger->StairHasher() : nullptr;
}

}  // namespace

void Stair::OnTriggerEnter(Collider& other) {
    if (StairsHasher* hasher = HasherOf(other)) hasher->AddStair(*this);
}

void Stair::OnTriggerExit(Collider& other) {
    if (StairsHasher* hasher = HasherOf(other)) hasher->RemoveStair(*this);
}

void StairsHasher::Awake() {
    _puppetMaster2D = GetObject().FindInChildren<PuppetMaster2D>();
    _puppetMaster2D->OnActiveState.Add(this, &StairsHasher::UpdateGravityState);
    _puppetMaster2D->OnLanding.Add(this, &StairsHasher::UpdateGravityState);
}

void StairsHasher::AddStair(Stair& stair) {
    _stairs.emplace_back(stair);
    UpdateGravityState();
}

void StairsHasher::RemoveStair(const Stair& stair) {
    const auto found = std::find(_stairs.begin(), _stairs.end(), &stair);
    if (found != _stairs.end()) _stairs.erase(found);
    UpdateGravityState();
}

void StairsHasher::UpdateGravityState() {
    std::erase(_stairs, nullptr);
    if (_stairs.empty()) {
        _puppetMaster2D->NormalGravity();
    } else {
        _puppetMaster2D->ZeroGravity();
    }
}

}  // namespace tumbleyard::Sandbox
