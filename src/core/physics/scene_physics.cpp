/*
 * Replaces the live layer collision matrix with a scene's own and can put the old one back.
 * Initialize first copies the live matrix into _cache, which must happen before anything is
 * applied, or the rollback would restore the scene's values. It then merges the preset into a
 * fresh copy held by _instance and applies that, leaving the preset asset unchanged.
 */
#include "core/physics/scene_physics.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/physics/physics.h"

namespace tumbleyard::Core {

void ScenePhysicsPreset::LayerState::Describe(Fields& fields) {
    fields.Required("layer1", Layer1);
    fields.Required("layer2", Layer2);
    fields.Required("state", State);
    // Equality compares the layers position by position, so a pair given as 7 and 3 has to become
    // 3 and 7 to match the copied matrix.
    if (fields.IsLoading() && Layer1 > Layer2) std::swap(Layer1, Layer2);
}

void ScenePhysicsPreset::Describe(Fields& fields) {
    fields.Optional("cache", _cache);
}

ScenePhysicsPreset::LayerStates ScenePhysicsPreset::CopyFromMainMatrix(World& world) {
    const auto isNamed = [&](int layer) {
        return world.Layers().NameOf(layer).find_first_not_of(" \t") != std::string::npos;
    };
    const Physics& physics = world.Get<Physics>();
    LayerStates matrix;
    for (int layer1 = 0; layer1 < _layersCount; ++layer1) {
        // Starting at layer1 lists each pair once and includes a layer with itself: three named
        // layers give six entries.
        for (int layer2 = layer1; layer2 < _layersCount; ++layer2) {
            if (isNamed(layer1) && isNamed(layer2))
                matrix.push_back({{layer1}, {layer2}, physics.LayersCollide(layer1, layer2)});
        }
    }
    return matrix;
}

ScenePhysicsPreset::LayerStates ScenePhysicsPreset::GetMatrix(World& world) const {
    LayerStates current = CopyFromMainMatrix(world);
    // As many entries as there are named pairs are taken as a full matrix and returned unmerged.
    if (_cache.size() == current.size()) return _cache;
    RescaleMatrix(_cache, current);
    return current;
}

void ScenePhysicsPreset::RescaleMatrix(const LayerStates& from, LayerStates& to) {
    for (LayerState& entry : to) {
        // Equality ignores State, so this finds the stored entry for the same pair; pairs without
        // one keep their current state.
        if (const auto stored = std::ranges::find(from, entry); stored != from.end()) entry.State = stored->State;
    }
}

void ScenePhysics::Describe(Fields& fields) {
    fields.Required("preset", _preset);
}

void ScenePhysics::Initialize() {
    _cache.SetCachedMatrix(ScenePhysicsPreset::CopyFromMainMatrix(GetWorld()));
    _instance.SetCachedMatrix(_preset->GetMatrix(GetWorld()));
    ApplyMatrix(_instance);
}

void ScenePhysics::ApplyMatrix(const ScenePhysicsPreset& preset) {
    for (const auto& entry : preset.Matrix()) Use<Physics>().SetLayersCollide(entry.Layer1, entry.Layer2, entry.State);
}

}  // namespace tumbleyard::Core
