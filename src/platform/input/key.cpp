/*
 * Translates key names, as content writes them, into Key values. KeyNamed lowers the case,
 * computes letters and the digits 1 to 9 by offset, and searches a table for the rest; the codec
 * calls it and reports an unknown name through the node.
 */
#include "platform/input/key.h"

#include <cctype>
#include <string>
#include <utility>

#include "platform/content/node.h"

namespace tumbleyard {
namespace {

// Names here must be in lower case, since the text searched for is. 0 is listed because its key
// follows 9 in the enum instead of preceding 1.
constexpr std::pair<std::string_view, Key> kNames[] = {
    {"none", Key::None},
    {"0", Key::Digit0},
    {"enter", Key::Enter},
    {"return", Key::Enter},
    {"escape", Key::Escape},
    {"esc", Key::Escape},
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"space", Key::Space},
    {"right", Key::Right},
    {"left", Key::Left},
    {"down", Key::Down},
    {"up", Key::Up},
    {"ctrl", Key::LeftCtrl},
    {"shift", Key::LeftShift},
    {"alt", Key::LeftAlt},
    {"leftctrl", Key::LeftCtrl},
    {"leftshift", Key::LeftShift},
    {"leftalt", Key::LeftAlt},
    {"rightctrl", Key::RightCtrl},
    {"rightshift", Key::RightShift},
    {"rightalt", Key::RightAlt},
};

Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    std::string lower(name);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Relies on the letters being consecutive in Key: 'd' is 3 after 'a', and A + 3 is D.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return KeyAfter(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '1' && lower[0] <= '9') return KeyAfter(Key::Digit1, lower[0] - '1');
    for (const auto& [known, key] : kNames) {
        if (known == lower) return key;
    }
    return std::nullopt;
}

void FieldCodec<Key>::Read(Key& key, const Node& node, LoadContext&) {
    const auto named = KeyNamed(node.AsText());
    if (!named) node.FailExpected("a key such as A, 1, Space or Left");
    key = *named;
}

}  // namespace tumbleyard
