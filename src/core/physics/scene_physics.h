#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/content/data_asset.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {

// Which layers collide in a scene. Content lists only the pairs that differ from the project's:
//
//     preset: {cache: [{layer1: Character, layer2: Projectile, state: false}]}
class ScenePhysicsPreset : public DataAsset {
public:
    // Whether two layers collide; the lower layer comes first. Entries for the same pair are equal.
    struct LayerState {
        void Describe(Fields& fields);
        bool operator==(const LayerState& other) const { return Layer1 == other.Layer1 && Layer2 == other.Layer2; }

        Layer Layer1;
        Layer Layer2;
        bool State = true;
    };
    using LayerStates = std::vector<LayerState>;

    void Describe(Fields& fields) override;

    const LayerStates& Matrix() const { return _cache; }
    void SetCachedMatrix(LayerStates matrix) { _cache = std::move(matrix); }
    // Every pair of named layers, as it stands now.
    static LayerStates CopyFromMainMatrix(World& world);
    // The same with this preset's pairs put in.
    LayerStates GetMatrix(World& world) const;
    static void RescaleMatrix(const LayerStates& from, LayerStates& to);

private:
    static constexpr int _layersCount = 31;

    LayerStates _cache;
};

// Puts a scene's own collision matrix in force, and the earlier one back when the scene ends.
class ScenePhysics : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override { RollbackMatrix(); }

    void Initialize() override;
    void RollbackMatrix() { ApplyMatrix(_cache); }
    void ApplyMatrix(const ScenePhysicsPreset& preset);

private:
    Ref<ScenePhysicsPreset> _preset;
    ScenePhysicsPreset _instance;
    ScenePhysicsPreset _cache;
};

}  // namespace tumbleyard::Core
