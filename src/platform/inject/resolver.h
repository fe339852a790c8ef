#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/base/type_name.h"

namespace tumbleyard {

// Hands out collaborators by type.
class Resolver {
public:
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Lookup(KeyOf<std::remove_cv_t<T>>()));
    }
    // Throws when nothing is bound to the type.
    template <class T>
    T& Resolve() {
        T* found = TryResolve<T>();
        if (!found) ThrowUnbound(KeyOf<T>());
        return *found;
    }

    virtual void* Lookup(TypeKey type) = 0;

protected:
    ~Resolver() = default;

private:
    [[noreturn]] static void ThrowUnbound(TypeKey type);
};

namespace detail {

template <class Parameter>
decltype(auto) ArgumentFor(Resolver& resolver) {
    if constexpr (std::is_pointer_v<Parameter>) {
        return resolver.TryResolve<std::remove_pointer_t<Parameter>>();
    } else {
        return resolver.Resolve<std::remove_reference_t<Parameter>>();
    }
}

template <class T, class Declarer, class... Parameters>
void CallInjected(T& target, void (Declarer::*method)(Parameters...), [[maybe_unused]] Resolver& resolver) {
    (target.*method)(ArgumentFor<Parameters>(resolver)...);
}

template <class T>
void CallInjected(T&, std::nullptr_t, Resolver&) {}

}  // namespace detail

// A class receives its collaborators in a public method `Construct`: a reference is required, a pointer is optional. A
// derived class with its own `Construct` takes its base's collaborators too and passes them on. A class whose method
// has another name says so after declaring it: `static constexpr auto kInjectionMethod = &Door::SetUp;`.
template <class T>
concept Injectable = requires {
    T::kInjectionMethod;
}
|| requires {
    &T::Construct;
};

template <class T>
void Inject([[maybe_unused]] T& target, [[maybe_unused]] Resolver& resolver) {
    if constexpr (requires { T::kInjectionMethod; }) {
        detail::CallInjected(target, T::kInjectionMethod, resolver);
    } else if constexpr (Injectable<T>) {
        detail::CallInjected(target, &T::Construct, resolver);
    }
}

}  // namespace tumbleyard
