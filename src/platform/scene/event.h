#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "platform/scene/tracked.h"

namespace tumbleyard {

// The half of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    // Subscribers belong to one event: a copy starts with none.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    // Ends every subscription of the owner.
    void Remove(const Tracked* owner);
    // Ends the latest subscription of this method; does nothing when there is none.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        RemoveMethod(owner, IdOf(method));
    }
    void Clear();
    bool HasSubscribers() const;

protected:
    using MethodId = std::array<unsigned char, 2 * sizeof(void*)>;
    enum class OnException { Propagate, Log };

    template <class Method>
    static MethodId IdOf(const Method& method) {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(id.data(), &method, sizeof method);
        return id;
    }
    void Subscribe(const Tracked& owner, MethodId method, std::function<void(const void*)> call);
    void Deliver(const void* arguments, OnException onException) const;

private:
    struct Subscribers;
    void RemoveMethod(const Tracked* owner, MethodId method);

    std::shared_ptr<Subscribers> _subscribers;
};

// A multicast callback whose subscriptions end with their owners.
//
// Subscribers run in the order they were added. While the event is being raised it may gain subscribers (they wait for
// the next time), lose them (they are not called) or be destroyed.
template <class... Args>
class Event : public EventBase {
public:
    // `handler` is a method of the owner or a function. It takes all of the event's arguments, or none.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        Subscribe(*owner, IdOf(handler), [owner, handler](const void* packed) mutable {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                Call(handler, packed, owner);
            } else {
                static_cast<void>(owner);
                Call(handler, packed);
            }
        });
    }

    void Raise(Args... args) const {
        const Packed packed{args...};
        Deliver(&packed, OnException::Propagate);
    }
    // Logs an exception that leaves a subscriber, and goes on with the next.
    void RaiseGuarded(Args... args) const {
        const Packed packed{args...};
        Deliver(&packed, OnException::Log);
    }

private:
    using Packed = std::tuple<Args&...>;

    template <class Handler, class... Self>
    static void Call(Handler& handler, const void* packed, Self... self) {
        if constexpr (std::is_invocable_v<Handler&, Self..., Args&...>) {
            std::apply([&](Args&... args) { std::invoke(handler, self..., args...); },
                       *static_cast<const Packed*>(packed));
        } else {
            std::invoke(handler, self...);
        }
    }
};

}  // namespace tumbleyard
