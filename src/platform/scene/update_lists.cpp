/*
 * Calls Start once and then the update callbacks on enabled components. A component waits in
 * _unstarted until RunStarts lists it, and it keeps its index in each list, so that Leave and
 * Decline can null its entry without a search. Run drops the nulls after its walk.
 */
#include "platform/scene/update_lists.h"

#include "platform/scene/component.h"

namespace tumbleyard {

void UpdateLists::Enter(Component& component) {
    if (component._started) {
        List(component);
    } else {
        _unstarted.push_back(component);
    }
}

void UpdateLists::List(Component& component) {
    for (size_t list = 0; list < _lists.size(); ++list) {
        int& slot = component._listSlots[list];
        // Also passes over a list the component has declined, so that enabling it again does not
        // bring it back.
        if (slot != Component::kUnlisted) continue;
        slot = static_cast<int>(_lists[list].size());
        _lists[list].push_back(&component);
    }
}

void UpdateLists::Leave(Component& component) {
    for (size_t list = 0; list < _lists.size(); ++list) {
        int& slot = component._listSlots[list];
        if (slot >= 0) _lists[list][std::exchange(slot, Component::kUnlisted)] = nullptr;
    }
}

void UpdateLists::Decline(Component& component, Callback callback) {
    const auto list = static_cast<size_t>(callback);
    _lists[list][std::exchange(component._listSlots[list], Component::kNeverListed)] = nullptr;
}

void UpdateLists::RunStarts() {
    // By index, as a Start may enable more components.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i];
        if (!component || !component->_running || component->_started) continue;
        // Marked and listed before Start runs, so that a Start that disables its own component
        // finds entries to remove.
        component->_started = true;
        List(*component);
        Guarded(component, [&] { component->Start(); });
    }
    _unstarted.clear();
}

void UpdateLists::Run(Callback callback) {
    RunStarts();
    constexpr std::array kMethods{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    const auto which = static_cast<size_t>(callback);
    std::vector<Component*>& list = _lists[which];
    // The count is taken first, so a component enabled during the walk waits for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i]) Guarded(component, [&] { (component->*kMethods[which])(); });

    if (std::erase(list, nullptr) == 0) return;
    // Without this a later Leave would null another component's entry: in [A, null, C], C moves
    // from 2 to 1.
    for (size_t i = 0; i < list.size(); ++i) list[i]->_listSlots[which] = static_cast<int>(i);
}

}  // namespace tumbleyard
