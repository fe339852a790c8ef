#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Core {

class SessionProgressService;

// A hidden button that, pressed often enough, turns off ads, locks and blood for good.
class OpenAllSecret : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SessionProgressService& sessionProgressService);
    void OnEnable() override { _touchCount = 0; }

private:
    void OnPressed();

    int _openTouchCount = 10;
    int _touchCount = 0;
    SessionProgressService* _sessionProgressService = nullptr;
};

}  // namespace tumbleyard::Core
