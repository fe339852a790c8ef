/*
 * Passes creation on to the injection container, so that new objects get their dependencies;
 * Construct must come before the first Create. One overload returns the object, the other the
 * template's typed component.
 */
#pragma once

#include "platform/inject/container.h"

namespace tumbleyard::Core {

// Makes injected objects from templates.
class GameFactory : public Component {
public:
    void Construct(Container& container) { _container = container; }

    Object& Create(const Object& original, Object* parent = nullptr) const {
        return _container->Instantiate(original, {.parent = parent});
    }

    template <class TObj>
    TObj& Create(const Template<TObj>& original, Object* parent = nullptr) const {
        return _container->Instantiate(original, {.parent = parent});
    }

private:
    Ref<Container> _container;
};

}  // namespace tumbleyard::Core
