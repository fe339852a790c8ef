#pragma once

#include <array>
#include <vector>

#include "platform/scene/ref.h"

namespace tumbleyard {

class Component;

// The enabled components that wait for Start or want one of the three updates, in the order they were enabled.
class UpdateLists {
public:
    enum class Callback { FixedUpdate, Update, LateUpdate };

    void Enter(Component& component);
    void Leave(Component& component);
    // The component does not define the callback.
    void Decline(Component& component, Callback callback);
    // Starts the components that wait for it, then calls everyone on the list.
    void Run(Callback callback);
    void RunStarts();

private:
    void List(Component& component);

    std::vector<Ref<Component>> _unstarted;
    // A component that leaves is replaced by null, so that a list can change while it is walked.
    std::array<std::vector<Component*>, 3> _lists;
};

}  // namespace tumbleyard
