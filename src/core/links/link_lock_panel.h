#pragma once

#include "core/composition/lifecycle.h"
#include "core/saves/link_lock_type.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {

class LinkService;

// Covers an entry whose cross-mode lock is closed. Its button calls the operation Push.
class LinkLockPanel : public Component, public IInitializable, public IActivable {
public:
    void Describe(Fields& fields) override;
    void Construct(LinkService& linkService);

    // Shows or hides the panel by the lock's state; set LockType first.
    void Initialize() override;
    void Activate() override { GetObject().SetActive(true); }
    void Deactivate() override { GetObject().SetActive(false); }
    void Push();

    LinkLockType LockType = LinkLockType::Unlocked;

private:
    Ref<LinkService> _linkService;
};

}  // namespace tumbleyard::Core
