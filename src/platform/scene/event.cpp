/*
 * Keeps an event's subscriptions and calls them in the order they were added. Ending one only
 * clears the owner in its entry; DropEnded takes such entries out later, when no delivery is under
 * way. That lets a subscriber add or end subscriptions, raise the event again or destroy it from
 * inside its own call.
 */
#include "platform/scene/event.h"

#include <algorithm>
#include <vector>

namespace tumbleyard {

struct EventBase::Subscribers {
    // An ended subscription has a dead `owner`, and stays in the list until no delivery is walking it.
    struct Entry {
        Lifetime owner;
        const Tracked* culprit;
        MethodId method;
        std::function<void(const void*)> call;
    };

    void DropEnded() {
        if (deliveries == 0) std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
    }

    std::vector<std::unique_ptr<Entry>> entries;
    // Counts nested deliveries too: with an inner one done and the outer one still walking it is
    // 1, so nothing is erased.
    int deliveries = 0;
};

void EventBase::Subscribe(const Tracked& owner, MethodId method, std::function<void(const void*)> call) {
    if (!_subscribers) _subscribers = std::make_shared<Subscribers>();
    // Clears out here as well, or the list of an event that is never raised would keep its ended
    // entries.
    _subscribers->DropEnded();
    _subscribers->entries.emplace_back(new Subscribers::Entry{owner.Life(), &owner, method, std::move(call)});
}

void EventBase::Remove(const Tracked* owner) {
    if (!_subscribers) return;
    for (const auto& entry : _subscribers->entries)
        if (entry->culprit == owner) entry->owner = {};
}

void EventBase::RemoveMethod(const Tracked* owner, MethodId method) {
    if (!_subscribers) return;
    auto& entries = _subscribers->entries;
    // Searches from the back: after the same method was added twice, one call ends the second and
    // leaves the first.
    const auto latest = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) {
        return entry->owner.IsAlive() && entry->culprit == owner && entry->method == method;
    });
    if (latest != entries.rend()) (*latest)->owner = {};
}

void EventBase::Clear() {
    if (!_subscribers) return;
    for (const auto& entry : _subscribers->entries) entry->owner = {};
}

bool EventBase::HasSubscribers() const {
    return _subscribers && std::any_of(_subscribers->entries.begin(), _subscribers->entries.end(),
                                       [](const auto& entry) { return entry->owner.IsAlive(); });
}

void EventBase::Deliver(const void* arguments, OnException onException) const {
    if (!_subscribers) return;
    // Holds the list itself, because a subscriber may destroy the event.
    struct Delivery {
        explicit Delivery(std::shared_ptr<Subscribers> subscribers) : to(std::move(subscribers)) { ++to->deliveries; }
        // Runs also when a subscriber throws and the exception is passed on.
        ~Delivery() {
            --to->deliveries;
            to->DropEnded();
        }
        std::shared_ptr<Subscribers> to;
    } delivery(_subscribers);

    // The count is fixed up front, so a subscriber added by a call waits. Entries are reached by
    // index, since that addition may reallocate the vector.
    for (size_t i = 0, count = delivery.to->entries.size(); i < count; ++i) {
        Subscribers::Entry& entry = *delivery.to->entries[i];
        if (!entry.owner.IsAlive()) continue;
        if (onException == OnException::Log) {
            Guarded(entry.culprit, [&] { entry.call(arguments); });
        } else {
            entry.call(arguments);
        }
    }
}

}  // namespace tumbleyard
