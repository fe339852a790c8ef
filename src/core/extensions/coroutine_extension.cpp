/*
 * Starts routines on a component and keeps their handles, so that a caller can stop or replace
 * them later. The runner variants do the same on a shared component.
 */
#include "core/extensions/coroutine_extension.h"

namespace tumbleyard::Core::CoroutineExtension {

void Restart(Routine routine, Component& runner, TaskHandle& handle) {
    // The old routine must stop before its handle is overwritten, or it would run on with nothing
    // left to stop it.
    Stop(handle);
    handle = Play(std::move(routine), runner);
}

void Stop(const TaskHandle& handle) {
    handle.Stop();
}

TaskHandle Play(Routine routine, Component& runner) {
    return runner.StartRoutine(std::move(routine));
}

CoroutineExtensionRunner& InstantiateRunner(World& world) {
    constexpr const char* _runnerName = "CoroutineRunner";
    // A runner found under one of the world's roots is used again.
    for (const Object* root : world.Roots()) {
        if (auto* runner = root->Find<CoroutineExtensionRunner>()) return *runner;
    }
    return world.Create(_runnerName).Add<CoroutineExtensionRunner>();
}

void PlayOnRunner(World& world, Routine routine, TaskHandle& handle) {
    Restart(std::move(routine), InstantiateRunner(world), handle);
}

void StopOnRunner(const TaskHandle& handle) {
    Stop(handle);
}

}  // namespace tumbleyard::Core::CoroutineExtension
