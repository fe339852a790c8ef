#pragma once

#include "platform/inject/container.h"

namespace tumbleyard::Sandbox {

// Holds the container of the running Sandbox scene, for code that creates objects or looks up services in play.
class DIContainerRef {
public:
    static bool HasContainer() { return _container != nullptr; }
    // Throws when there is none.
    static Container& GetContainer() { return *_container; }
    // The pieces of destructible sprites are made through it too.
    static void SetContainer(Container& container);

private:
    static inline Ref<Container> _container;
};

}  // namespace tumbleyard::Sandbox
