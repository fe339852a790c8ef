/*
 * Sets a weapon up once, at its start or at an earlier call to Init, and passes turns on to its
 * visual parts.
 */
#include "sandbox/simulation/weapons/base_weapon.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "sandbox/simulation/controls/input_preset.h"
#include "sandbox/simulation/weapons/rotators.h"

namespace tumbleyard::Sandbox {

void BaseWeapon::Describe(Fields& fields) {
    fields.Optional("autoInit", _autoInit);
    fields.Required("inputConfig", _inputConfig);
    fields.Required("objectRotator", _objectRotator);
    fields.Optional("visualFlips", _visualFlips);
}

void BaseWeapon::Init() {
    // The flag is set before SetUp runs, so a call to Init from within it returns at once.
    if (!std::exchange(_inited, true)) SetUp();
}

void BaseWeapon::SetUp() {
    _audioSource = GetObject().Get<AudioSource>();
    _objectRotator->Init();
}

void BaseWeapon::RotateVFX() const {
    for (const VisualRotator* flip : _visualFlips) flip->Rotate();
}

}  // namespace tumbleyard::Sandbox
