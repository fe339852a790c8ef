#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/base/type_name.h"
#include "platform/scene/tracked.h"

namespace tumbleyard {

[[noreturn]] void ThrowMissingReference(std::string_view typeName);

// The Tracked side of a thing that may be known only by one of its interfaces.
template <class T>
const Tracked* AsTracked(const T* thing) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return thing;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const Tracked*>(thing);
    } else {
        return nullptr;
    }
}

// A handle to a Tracked thing, or to an interface of one, that reads as none once its target is destroyed.
//
// It converts to a pointer, so it is tested, compared and passed on like one. Following a Ref that is none throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        static_assert(std::is_polymorphic_v<T>, "A Ref points at something Tracked");
        if (const Tracked* tracked = AsTracked(target)) _life = tracked->Life();
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other)
        : _target(other.Get()), _life(other.Life()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowMissingReference(kTypeName<T>);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    Lifetime Life() const { return _life; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

}  // namespace tumbleyard
