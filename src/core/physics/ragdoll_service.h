#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Animator;
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Core {

// Switches a body between following its animation and falling freely.
class RagdollService : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;

    void Initialize() override { SetPhysical(_isPhysicalByDefault); }
    void SetPhysical(bool isPhysical);

private:
    bool _isPhysicalByDefault = false;
    // Optional.
    Ref<Animator> _animator;
    std::vector<Ref<Rigidbody>> _bodies;
};

}  // namespace tumbleyard::Core
