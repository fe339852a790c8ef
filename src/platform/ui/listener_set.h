#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {

// The listeners of one kind that an event has found. They are kept so that what began with them also ends with them.
template <class Listener>
class ListenerSet {
public:
    // The nearest object, from `hit` upwards, that has a listener.
    static Object* TargetOf(Object* hit) {
        for (; hit; hit = hit->Parent())
            for (const auto& component : hit->Components())
                if (AsListener(*component)) return hit;
        return nullptr;
    }

    void Gather(Object* hit) {
        Clear();
        _target = TargetOf(hit);
        if (!_target) return;
        for (const auto& component : _target->Components())
            if (Listener* listener = AsListener(*component)) _members.push_back({component.get(), listener});
    }
    void Clear() {
        _target = nullptr;
        _members.clear();
    }

    Object* Target() const { return _target; }
    bool IsAnyEnabled() const {
        for (const Member& member : _members)
            if (member.component && member.component->IsActiveAndEnabled()) return true;
        return false;
    }

    template <class Predicate>
    bool AnyAlive(Predicate predicate) const {
        for (const Member& member : _members)
            if (member.component && predicate(*member.listener)) return true;
        return false;
    }

    // Skips those that have been destroyed, even by an earlier one of the set.
    template <class Method, class Argument>
    void Tell(Method method, const Argument& argument) const {
        for (const Member& member : _members)
            if (member.component) Guarded(member.component, [&] { (member.listener->*method)(argument); });
    }

private:
    struct Member {
        Ref<Component> component;
        Listener* listener;
    };

    static Listener* AsListener(Component& component) {
        Listener* listener = component.IsActiveAndEnabled() ? dynamic_cast<Listener*>(&component) : nullptr;
        return listener && listener->Listens() ? listener : nullptr;
    }

    Ref<Object> _target;
    std::vector<Member> _members;
};

}  // namespace tumbleyard
