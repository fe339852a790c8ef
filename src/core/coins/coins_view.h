#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class Text;
}

namespace tumbleyard::Core {

class CoinsService;

// Shows the coin balance and keeps it current.
class CoinsView : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(CoinsService& coinsService) { _coinsService = &coinsService; }
    void Awake() override;

    void UpdateView(int coinsCount);

private:
    Ref<Text> _text;
    CoinsService* _coinsService = nullptr;
};

}  // namespace tumbleyard::Core
