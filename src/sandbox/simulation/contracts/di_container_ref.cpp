/*
 * Stores the container and hands the same one to its world's Destruction, so that the two change
 * together.
 */
#include "sandbox/simulation/contracts/di_container_ref.h"

#include "platform/destruction/destruction.h"

namespace tumbleyard::Sandbox {

void DIContainerRef::SetContainer(Container& container) {
    _container = container;
    container.GetWorld().Get<Destruction>().SetContainer(&container);
}

}  // namespace tumbleyard::Sandbox
