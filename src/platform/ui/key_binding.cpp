/*
 * Answers which of a binding's keys are held or struck, where its direction keys point and how it
 * ranks in its group. It presses nothing itself: enabling it registers it with the pointer router,
 * which asks these questions as it routes keys.
 */
#include "platform/ui/key_binding.h"

#include <algorithm>
#include <array>

#include "platform/content/fields.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_listeners.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/ui.h"

namespace tumbleyard {

namespace {

bool AnyHeld(const std::vector<Key>& keys, const Input& input) {
    return std::any_of(keys.begin(), keys.end(), [&](Key key) { return input.KeyHeld(key); });
}

}  // namespace

void KeyBinding::Describe(Fields& fields) {
    fields.Optional("group", _group);
    fields.Optional("rank", _rank);
    fields.Optional("keys", _keys);
    fields.Optional("up", _up);
    fields.Optional("down", _down);
    fields.Optional("left", _left);
    fields.Optional("right", _right);
}

void KeyBinding::OnEnable() {
    // Enabling again is harmless, as the router ignores a binding it already has. Nothing is
    // undone on disable, because the router drops disabled bindings itself.
    Use<Ui>().Pointers().Add(*this);
}

float KeyBinding::Rank() const {
    for (const Object* object = &GetObject(); object; object = object->Parent())
        for (const auto& component : object->Components()) {
            // Disabled rankers and those that do not listen are passed over, and the search goes
            // on upwards.
            const auto* ranker =
                component->IsActiveAndEnabled() ? dynamic_cast<const KeyRankListener*>(component.get()) : nullptr;
            if (ranker && ranker->Listens()) return ranker->KeyRank();
        }
    return _rank;
}

// Compares only the press keys, not the direction keys.
bool KeyBinding::SharesHeldKey(const KeyBinding& other, const Input& input) const {
    return std::any_of(_keys.begin(), _keys.end(), [&](Key key) {
        return input.KeyHeld(key) && std::find(other._keys.begin(), other._keys.end(), key) != other._keys.end();
    });
}

bool KeyBinding::SharesAnyKey(const KeyBinding& other) const {
    const auto all = [](const KeyBinding& binding) {
        return std::array{&binding._keys, &binding._up, &binding._down, &binding._left, &binding._right};
    };
    // Every list is checked against every other, so W under `up` here matches W under `keys`
    // there.
    for (const std::vector<Key>* mine : all(*this))
        for (const std::vector<Key>* theirs : all(other))
            for (const Key key : *mine)
                if (std::find(theirs->begin(), theirs->end(), key) != theirs->end()) return true;
    return false;
}

bool KeyBinding::IsHeld(const Input& input) const {
    return AnyHeld(_keys, input) || Direction(input) != Vec2();
}

bool KeyBinding::WasStruck(const Input& input) const {
    return std::any_of(_keys.begin(), _keys.end(), [&](Key key) { return input.KeyDown(key); });
}

Vec2 KeyBinding::Direction(const Input& input) const {
    // Opposite keys cancel out, so left and right together do not count as held. Right and up give
    // about (0.71, 0.71), not a longer diagonal.
    return Normalized(
        Vec2(AnyHeld(_right, input) - AnyHeld(_left, input), AnyHeld(_up, input) - AnyHeld(_down, input)));
}

}  // namespace tumbleyard
