#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace tumbleyard {

class CopyMap;
class LoadContext;
struct Node;
template <class T>
struct FieldCodec;

// Calls of named operations (see Fields::Operation), written in content as one entry or a list of them:
//
//     onClick: Close                                       # an operation of a component on the same object
//     onClick: {target: ../Window, call: Open}
//     onClick: {target: /Hint, call: SetActive, with: false}    # every object has this one
//     onClick: {class: SceneLoader, call: Load, with: Menu}     # on the first active component of that class
class BoundCalls {
public:
    // Calls whose targets are gone are skipped.
    void Invoke() const;

    void Read(const Node& node, LoadContext& context);
    void CopyFrom(const BoundCalls& original, const CopyMap& copies);

private:
    struct Call {
        Ref<Tracked> target;
        std::function<void(Tracked&)> run;
    };

    static Call ReadCall(const Node& node, LoadContext& context);

    std::vector<Call> _calls;
};

// An event that content can bind too: describe it as a field. The bound calls run before the subscribers.
template <class... Args>
class ContentEvent : public Event<Args...>, public BoundCalls {
public:
    void Raise(Args... args) const {
        Invoke();
        Event<Args...>::Raise(args...);
    }
};

template <>
struct FieldCodec<BoundCalls> {
    static void Read(BoundCalls& calls, const Node& node, LoadContext& context) { calls.Read(node, context); }
    static void Copy(BoundCalls& to, const BoundCalls& from, const CopyMap& copies) { to.CopyFrom(from, copies); }
};

template <class... Args>
struct FieldCodec<ContentEvent<Args...>> : FieldCodec<BoundCalls> {};

// Calls the operation without arguments on every component of the object that has it; false when none does.
bool CallOperation(Object& object, std::string_view name);

}  // namespace tumbleyard
