#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class Text;
}

namespace tumbleyard::Hailburst {

class AllServices;
class EnemySpawner;
class LevelsGenerator;

// Shows which level is running and how many enemies are left.
class StatusWindow : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(LevelsGenerator& levelsGenerator, AllServices& allServices);

private:
    void Update() override;

    Ref<Text> _text;
    LevelsGenerator* _levelsGenerator = nullptr;
    EnemySpawner* _enemySpawner = nullptr;
};

}  // namespace tumbleyard::Hailburst
