#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// Brings a dead player back.
class ReviveSystem : public Component {
public:
    // Remembers who died, and where its main body was.
    void Init(Object& player, Vec2 playerPosition) {
        _player = player;
        _playerPosition = playerPosition;
    }

private:
    Ref<Object> _player;
    Vec2 _playerPosition;
};

}  // namespace tumbleyard::Sandbox
