/*
 * Looks up a signal's event by type key in a linear search, and throws when the signal was not
 * declared.
 */
#include "platform/inject/signal_bus.h"

#include <stdexcept>
#include <string>

namespace tumbleyard {

EventBase& SignalBus::Find(TypeKey signal) const {
    for (const Entry& channel : _channels)
        if (channel.signal == signal) return *channel.event;
    throw std::logic_error("The signal " + std::string(ShortName(*signal)) + " was not declared");
}

}  // namespace tumbleyard
