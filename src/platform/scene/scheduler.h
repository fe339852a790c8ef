#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/routine.h"

namespace tumbleyard {

class Clock;

// Runs routines and timed calls for as long as their owners live. Components use their own shortcuts to it.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();

    // Runs the routine up to its first wait. An error is put down to `culprit`, or else to the owner.
    TaskHandle Start(const Tracked* owner, Routine routine, const Tracked* culprit = nullptr);
    // Timed calls count game time, and are never made from inside the call that asks for them.
    TaskHandle CallAfter(const Tracked* owner, float seconds, std::function<void()> action,
                         const Tracked* culprit = nullptr);
    TaskHandle CallEvery(const Tracked* owner, float firstAfter, float period, std::function<void()> action,
                         const Tracked* culprit = nullptr);

private:
    friend class World;
    enum class Moment { Frame, FixedStep, EndOfFrame };

    void ResumeDue(Moment moment);
    bool IsDue(const Task& task, Moment moment) const;
    void Resume(Task& task);
    void DropEnded();

    const Clock& _clock;
    std::vector<std::unique_ptr<Task>> _tasks;
    uint64_t _pass = 0;
};

}  // namespace tumbleyard
