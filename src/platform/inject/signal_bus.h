#pragma once

#include <memory>
#include <vector>

#include "platform/base/type_name.h"
#include "platform/scene/event.h"

namespace tumbleyard {

// Delivers signals, which are plain records, to whoever subscribed to their type. An installer makes and binds one.
//
// Delivery is synchronous and follows the rules of Event. Using a signal that was not declared throws.
class SignalBus {
public:
    template <class Signal>
    void Declare() {
        _channels.push_back({KeyOf<Signal>(), std::make_shared<Event<const Signal&>>()});
    }
    // The handler takes the signal or nothing.
    template <class Signal, class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        Channel<Signal>().Add(owner, handler);
    }
    // Ends the subscription of one method, or without one all that the owner has; it need not be subscribed.
    template <class Signal, class... Method>
    void Unsubscribe(const Tracked* owner, Method... method) {
        Channel<Signal>().Remove(owner, method...);
    }
    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Channel<Signal>().Raise(signal);
    }

private:
    struct Entry {
        TypeKey signal;
        std::shared_ptr<EventBase> event;
    };

    template <class Signal>
    Event<const Signal&>& Channel() {
        return static_cast<Event<const Signal&>&>(Find(KeyOf<Signal>()));
    }
    EventBase& Find(TypeKey signal) const;

    std::vector<Entry> _channels;
};

}  // namespace tumbleyard
