/*
 * Finds the character's input listener on waking and, for the AI kind, connects it to a brain and
 * starts that brain.
 */
#include "sandbox/simulation/player/base_character_controll.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/ai/ai_base.h"
#include "sandbox/simulation/contracts/i_input_listener.h"

namespace tumbleyard::Sandbox {

void BaseCharacterControll::Init() {
    _inputListener = GetObject().FindInChildren<IInputListener>();
}

void AICharacterControll::Describe(Fields& fields) {
    fields.Required("startAI", _startAI);
}

void AICharacterControll::Init() {
    // The base must run first: OnEnter dereferences the listener it finds, so an AI character
    // needs one.
    BaseCharacterControll::Init();
    OnEnter();
}

void AICharacterControll::OnEnter() {
    _startAI->SetupInputListener(*_inputListener);
    _startAI->InitStateMachine();
}

}  // namespace tumbleyard::Sandbox
