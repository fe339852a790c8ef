#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tumbleyard {

// A key by its position, named after what a US keyboard prints there. The numbers are the keys' USB usage ids.
// clang-format off
enum class Key {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    Right = 79, Left, Down, Up,
    LeftCtrl = 224, LeftShift, LeftAlt,
    RightCtrl = 228, RightShift, RightAlt,
};
// clang-format on

constexpr size_t kKeyCount = static_cast<size_t>(Key::RightAlt) + 1;

// The key called "D", "7", "Space", "Left" and so on, in any letter case.
std::optional<Key> KeyNamed(std::string_view name);

class LoadContext;
struct Node;
template <class T>
struct FieldCodec;

// Content writes a key by that name.
template <>
struct FieldCodec<Key> {
    static void Read(Key& key, const Node& node, LoadContext& context);
};

}  // namespace tumbleyard
