/*
 * Runs coroutines as tasks that wait for frames, fixed steps or points in time. Start wraps a
 * routine in a Task and runs it to its first wait, where Wait::await_suspend notes in the Task
 * which coroutine waits and for what. ResumeDue later polls the tasks and resumes those that are
 * due. A task that finishes, is stopped or loses its owner is skipped from then on, but stays in
 * the list until DropEnded destroys it with its coroutine.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/clock.h"

namespace tumbleyard {

// A started routine, with what its innermost call is waiting for.
struct Task : Tracked {
    Task(Routine routine, const Clock& clock) : routine(std::move(routine)), clock(clock) {}

    bool IsRunning() const { return !ended && owner.IsAlive(); }

    Routine routine;
    const Clock& clock;
    Lifetime owner;
    Ref<const Tracked> culprit;
    // The innermost call, which is the one to resume; `routine` stays the outermost.
    std::coroutine_handle<> waiting;
    Wait::For waitsFor = Wait::For::Frame;
    double due = 0;
    uint64_t lastFrame = 0;
    uint64_t lastPass = 0;
    bool ended = false;
};

namespace {

// A wait of a whole number of frames must not take one more because of rounding.
constexpr double kTimeTolerance = 1e-5;

Routine CallOnce(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine CallRepeatedly(const Clock* clock, float firstAfter, float period, std::function<void()> action,
                       Ref<const Tracked> culprit) {
    // Counts from the planned time, not the actual one, so lateness does not add up: with a period
    // of 1, a call planned for 1 but made at 1.02 is followed by a wait of 0.98. Missed calls are
    // made up one per frame.
    for (double due = clock->Now() + firstAfter;; due += period) {
        co_await Seconds(due - clock->Now());
        Guarded(culprit, action);
    }
}

}  // namespace

Routine::Handle Routine::await_suspend(Handle caller) {
    _handle.promise().task = caller.promise().task;
    _handle.promise().caller = caller;
    return _handle;
}

void Routine::await_resume() const {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

void Wait::await_suspend(Routine::Handle waiting) const {
    Task& task = *waiting.promise().task;
    task.waiting = waiting;
    task.waitsFor = what;
    task.due = seconds + (what == For::RealTime ? task.clock.RealNow() : task.clock.Now());
}

bool TaskHandle::IsRunning() const {
    return _task && _task->IsRunning();
}

void TaskHandle::Stop() const {
    // Just a flag, as the routine may be the one running now; its frame has to last until it
    // suspends.
    if (_task) _task->ended = true;
}

Scheduler::Scheduler(const Clock& clock) : _clock(clock) {}

Scheduler::~Scheduler() = default;

TaskHandle Scheduler::Start(const Tracked* owner, Routine routine, const Tracked* culprit) {
    Task& task = *_tasks.emplace_back(std::make_unique<Task>(std::move(routine), _clock));
    task.owner = owner->Life();
    task.culprit = culprit ? culprit : owner;
    task.waiting = task.routine._handle;
    // Must come before the first Resume, as a wait finds its Task through the promise.
    task.routine._handle.promise().task = &task;
    if (task.IsRunning()) Resume(task);
    return TaskHandle(task);
}

TaskHandle Scheduler::CallAfter(const Tracked* owner, float seconds, std::function<void()> action,
                                const Tracked* culprit) {
    return Start(owner, CallOnce(seconds, std::move(action)), culprit);
}

TaskHandle Scheduler::CallEvery(const Tracked* owner, float firstAfter, float period, std::function<void()> action,
                                const Tracked* culprit) {
    return Start(owner, CallRepeatedly(&_clock, firstAfter, period, std::move(action), culprit ? culprit : owner),
                 culprit);
}

void Scheduler::ResumeDue(Moment moment) {
    // A task started or resumed during this pass carries its number and is not run again in it,
    // even if its new wait is already over, as with Seconds(0).
    ++_pass;
    // By index, as a routine may start others.
    for (size_t i = 0; i < _tasks.size(); ++i) {
        Task& task = *_tasks[i];
        if (task.IsRunning() && task.lastPass != _pass && IsDue(task, moment)) Resume(task);
    }
}

bool Scheduler::IsDue(const Task& task, Moment moment) const {
    switch (task.waitsFor) {
        // A routine that began this wait earlier in frame 7 goes on in frame 8.
        case Wait::For::Frame: return moment == Moment::Frame && task.lastFrame != _clock.Frame();
        case Wait::For::GameTime: return moment == Moment::Frame && _clock.Now() + kTimeTolerance >= task.due;
        case Wait::For::RealTime: return moment == Moment::Frame && _clock.RealNow() + kTimeTolerance >= task.due;
        case Wait::For::FixedStep: return moment == Moment::FixedStep;
        case Wait::For::EndOfFrame: return moment == Moment::EndOfFrame;
    }
    return false;
}

void Scheduler::Resume(Task& task) {
    task.lastFrame = _clock.Frame();
    task.lastPass = _pass;
    task.waiting.resume();
    if (!task.routine._handle.done()) return;
    task.ended = true;
    // Rethrows what left the outermost routine, so that Guarded can log it.
    Guarded(task.culprit, [&] { task.routine.await_resume(); });
}

void Scheduler::DropEnded() {
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace tumbleyard
