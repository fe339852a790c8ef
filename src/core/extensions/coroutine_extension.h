#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Core {

// Runs routines that belong to no other component, until its scene ends.
class CoroutineExtensionRunner : public Component {};

// Starting and stopping routines by handle.
namespace CoroutineExtension {

void Restart(Routine routine, Component& runner, TaskHandle& handle);
// An empty handle, and one whose runner is gone, are ignored.
void Stop(const TaskHandle& handle);
TaskHandle Play(Routine routine, Component& runner);

// The scene's shared runner, made when it is first needed.
CoroutineExtensionRunner& InstantiateRunner(World& world);
void PlayOnRunner(World& world, Routine routine, TaskHandle& handle);
void StopOnRunner(const TaskHandle& handle);

}  // namespace CoroutineExtension

}  // namespace tumbleyard::Core
