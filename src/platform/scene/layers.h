#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tumbleyard {

constexpr int kLayerCount = 32;

// A set of layers. Content writes it as a list of layer names, or as `all`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }
    constexpr bool Has(int layer) const { return (bits >> layer) & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

// One layer as a field. Content writes its name.
struct Layer {
    int index = 0;

    constexpr operator int() const { return index; }
};

// The names that the project gives to the layers.
class LayerNames {
public:
    // Empty for a layer without a name.
    const std::string& NameOf(int layer) const { return _names.at(layer); }
    std::optional<int> Find(std::string_view name) const;
    void Set(int layer, std::string name) { _names.at(layer) = std::move(name); }

private:
    std::array<std::string, kLayerCount> _names{"Default"};
};

}  // namespace tumbleyard
