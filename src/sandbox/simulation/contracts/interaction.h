#pragma once

namespace tumbleyard::Sandbox {

class BaseCharacter;

// The part of a character that interaction zones notice.
class IInteractionTrigger {
public:
    virtual ~IInteractionTrigger() = default;

    virtual BaseCharacter* GetBaseCharacter() const = 0;
    virtual bool CanInteract() const = 0;
};

// Marks an interaction zone.
class IInteractable {
public:
    virtual ~IInteractable() = default;
};

}  // namespace tumbleyard::Sandbox
