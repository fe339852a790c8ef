#pragma once

namespace tumbleyard::Hailburst {

// One for each enemy template.
enum class EnemyType {
    Dummy,
    Slime,
    SandSlime,
    ShadeSlime,
    Bat,
    ShadeBat,
    Spitter,
    Cactus,
    Sabretooth,
    ShadeTooth,
    Puffer,
    Sniper,
    ShadeSniper,
    KingGloop,
    OldFang,
    Watcher,
};

}  // namespace tumbleyard::Hailburst
