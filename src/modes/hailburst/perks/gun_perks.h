#pragma once

#include "modes/hailburst/perks/hero_perks.h"
#include "modes/hailburst/weapons/gun.h"
#include "modes/hailburst/weapons/shot.h"

namespace tumbleyard {
class Fields;
}

namespace tumbleyard::Hailburst {

// Makes bullets turn back at the first enemy.
class BoomerangPerk : public HeroPerk {
    void Apply() override { _hero->GetGun().BoomerangOn(); }
    void Revert() override { _hero->GetGun().BoomerangOff(); }
};

// Adds the second barrel.
class DoubleBarreledShotgunPerk : public HeroPerk {
    void Apply() override { _hero->GetGun().DoubleBarreledShotgunOn(); }
    void Revert() override { _hero->GetGun().DoubleBarreledShotgunOff(); }
};

// Adds the muzzles to either side.
class SideWinderShotPerk : public HeroPerk {
    void Apply() override { _hero->GetGun().SideWinderShotOn(); }
    void Revert() override { _hero->GetGun().SideWinderShotOff(); }
};

// Adds the muzzle that fires backward.
class StabBackPerk : public HeroPerk {
    void Apply() override { _hero->GetGun().StabBackOn(); }
    void Revert() override { _hero->GetGun().StabBackOff(); }
};

// Lights the flame.
class FlamethrowerPerk : public HeroPerk {
    void Apply() override { _hero->GetGun().FlamethrowerOn(); }
    void Revert() override { _hero->GetGun().FlamethrowerOff(); }
};

// Makes the first hit on each enemy explode.
class ExplosiveShotsPerk : public HeroPerk {
public:
    void Describe(Fields& fields) override;

private:
    void Apply() override { _hero->GetGun().ExplosiveShotsOn(_explosiveShotData); }
    void Revert() override { _hero->GetGun().ExplosiveShotsOff(); }

    ExplosiveShotData _explosiveShotData;
};

// Lets bullets pierce `countHugeShots` enemies, each time turning to the next.
class HugeShotsPerk : public HeroPerk {
public:
    void Describe(Fields& fields) override;

private:
    void Apply() override { _hero->GetGun().HugeShotsOn(_countHugeShots); }
    void Revert() override { _hero->GetGun().HugeShotsOff(); }

    int _countHugeShots = 0;
};

// Lets bullets bounce off `countCollisions` walls.
class InflatableWallsPerk : public HeroPerk {
public:
    void Describe(Fields& fields) override;

private:
    void Apply() override { _hero->GetGun().InflatableWallsOn(_countCollisions); }
    void Revert() override { _hero->GetGun().InflatableWallsOff(); }

    int _countCollisions = 0;
};

}  // namespace tumbleyard::Hailburst
