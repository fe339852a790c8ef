#pragma once

#include <memory>
#include <typeinfo>

#include "platform/inject/resolver.h"

namespace tumbleyard {

class Component;

// What the platform needs to know of a component class to make, copy and inject one.
struct ComponentType {
    // With its namespaces; see ShortName.
    std::string_view name;
    const std::type_info* info;
    std::unique_ptr<Component> (*create)();
    // Null for a class that takes no collaborators.
    void (*inject)(Component&, Resolver&);
};

template <class T>
const ComponentType& ComponentTypeOf() {
    constexpr auto kInject = +[](Component& target, Resolver& resolver) { Inject(static_cast<T&>(target), resolver); };
    static constexpr ComponentType kType{kTypeName<T>, &typeid(T), []() { return std::unique_ptr<Component>(new T); },
                                         Injectable<T> ? kInject : nullptr};
    return kType;
}

}  // namespace tumbleyard
