#pragma once

#include <type_traits>
#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/inject/memory_pool.h"

// Shorthands for an installer's binding step.
namespace tumbleyard::Core::MonoInstallerExtension {

// Binds the instance as a T and has it injected. One that can be initialised joins the list, for the installer to
// start.
template <class T, class Instance>
void BuildInstance(Container& container, Instance& instance, std::vector<IInitializable*>& initializables) {
    container.QueueForInject(instance);
    container.BindAs<T>(instance);
    if constexpr (std::is_polymorphic_v<Instance>) {
        if (auto* initializable = dynamic_cast<IInitializable*>(&instance)) initializables.push_back(initializable);
    }
}

// Binds a MemoryPool of copies of the template, which lie under an object named after it.
template <class TContract, class TPoolContract>
void BuildPool(Container& container, const Template<TContract>& original, int poolSize) {
    BindMemoryPool<TPoolContract>(container, original, poolSize, original.Root().Name() + "Pool");
}

}  // namespace tumbleyard::Core::MonoInstallerExtension
