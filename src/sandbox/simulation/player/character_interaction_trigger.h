#pragma once

#include "platform/scene/component.h"
#include "sandbox/simulation/contracts/interaction.h"

namespace tumbleyard::Sandbox {

class StairsHasher;

// The trigger by which ladders, weapons, vehicles and water notice a character. Fields: baseCharacter, stairsHasher.
class CharacterInteractionTrigger : public Component, public IInteractionTrigger {
public:
    void Describe(Fields& fields) override;

    BaseCharacter* GetBaseCharacter() const override { return _baseCharacter; }
    bool CanInteract() const override;
    StairsHasher* StairHasher() const { return _stairsHasher; }

private:
    Ref<BaseCharacter> _baseCharacter;
    Ref<StairsHasher> _stairsHasher;
};

}  // namespace tumbleyard::Sandbox
