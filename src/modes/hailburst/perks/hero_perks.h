#pragma once

#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/perks/perk_base.h"

namespace tumbleyard::Hailburst {

class AllServices;

// The base of the perks that act on the hero.
class HeroPerk : public PerkBase {
public:
    void Construct(AllServices& allServices, Hero& hero);

protected:
    Ref<Hero> _hero;
};

// The base of those that change one of its values by `multiplier` percent.
class HeroPercentPerk : public HeroPerk {
public:
    void Describe(Fields& fields) override;

protected:
    int _multiplier = 0;
};

// Changes the pause between shots, so its multiplier is negative.
class FasterAttackSpeedPerk : public HeroPercentPerk {
    void Apply() override { _hero->FasterAttackPercentage(_multiplier); }
    void Revert() override { _hero->SlowerAttackPercentage(_multiplier); }
};

// Its second stage.
class FasterAttackSpeedTwoPerk : public FasterAttackSpeedPerk {};

// Makes bullets hurt more.
class IncreasedAttackDamagePerk : public HeroPercentPerk {
    void Apply() override { _hero->IncreaseDamagePercentage(_multiplier); }
    void Revert() override { _hero->ReduceDamagePercentage(_multiplier); }
};

// Its second stage.
class IncreasedAttackDamageTwoPerk : public IncreasedAttackDamagePerk {};

// Makes the hero run faster.
class FlashPerk : public HeroPercentPerk {
    void Apply() override;
    void Revert() override;
};

// Makes bullets steer at their target.
class HomingShotsPerk : public HeroPerk {
    void Apply() override { _hero->HomingShotsOn(); }
    void Revert() override { _hero->HomingShotsOff(); }
};

// Changes damage and maximum health, each by a percentage.
class CannonHeartPerk : public HeroPerk {
public:
    void Describe(Fields& fields) override;

private:
    void Apply() override;
    void Revert() override;

    int _healthMultiplier = 0;
    int _damageMultiplier = 0;
};

// Heals the hero with every bullet that hits.
class ThiefLivesPerk : public HeroPerk {
public:
    void Describe(Fields& fields) override;

private:
    void Apply() override { _hero->ThiefLivesOn(_restoredHealth); }
    void Revert() override { _hero->ThiefLivesOff(); }

    int _restoredHealth = 0;
};

// Shrinks the hero to `scale`.
class GnomePerk : public HeroPerk {
public:
    void Describe(Fields& fields) override;

private:
    void Apply() override { _hero->DecreaseOn(_scale); }
    void Revert() override { _hero->DecreaseOff(_scale); }

    float _scale = 1;
};

// Takes `multiplier` percent off the hero's gravity.
class BalloonPerk : public HeroPerk {
public:
    void Describe(Fields& fields) override;

private:
    void Apply() override;
    void Revert() override;

    float _multiplier = 0;
};

// Lets a held jump go on into `delay` seconds of flight.
class JetpackPerk : public HeroPerk {
public:
    void Describe(Fields& fields) override;

private:
    void Apply() override;
    void Revert() override;

    float _speed = 0;
    float _delay = 0;
};

// Switches the ArmoredBubble on.
class ArmoredBubblePerk : public HeroPerk {
public:
    void Describe(Fields& fields) override;

private:
    void Apply() override;
    void Revert() override;

    float _armoredDelay = 0;
    float _notArmoredDelay = 0;
    int _bubbleDamage = 0;
};

}  // namespace tumbleyard::Hailburst
