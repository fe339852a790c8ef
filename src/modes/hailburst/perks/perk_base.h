#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {
class Sprite;
}

namespace tumbleyard::Hailburst {

class AllServices;
class PerksService;

enum class PerkType { Normal, ShotType };

// A reward that changes the rest of the run. Taking it puts its `nextStage`, which says `isNotFirstState`, on offer.
class PerkBase : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(AllServices& allServices);

    virtual void On();
    virtual void Off();

    PerkBase* NextStage() const { return _nextStage; }
    bool IsNotFirstState() const { return _isNotFirstState; }
    const Sprite* GetSprite() const { return _sprite; }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    PerkType GetPerkType() const { return _perkType; }
    bool IsActive() const { return _isActive; }

private:
    virtual void Apply() = 0;
    virtual void Revert() = 0;

    Ref<PerkBase> _nextStage;
    bool _isNotFirstState = false;
    const Sprite* _sprite = nullptr;
    std::string _title;
    std::string _description;
    PerkType _perkType = PerkType::Normal;
    bool _isActive = false;
    PerksService* _perksService = nullptr;
};

// The object below which all perks lie.
class PerksContainer : public Component {
public:
    const std::vector<Ref<PerkBase>>& Perks();

private:
    std::vector<Ref<PerkBase>> _perks;
};

}  // namespace tumbleyard::Hailburst
