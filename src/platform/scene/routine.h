#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/scene/ref.h"

namespace tumbleyard {

struct Task;

// Game logic that waits across frames. It runs once handed to Component::StartRoutine or Scheduler::Start, or once
// another routine awaits it.
//
//     Routine Door::CloseLater(float delay) {
//         co_await Seconds(delay);
//         co_await SlideShut();
//     }
//
// Take parameters by value and do not write one as a capturing lambda: references and captures would dangle at the
// first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// What a routine can wait for.
struct [[nodiscard]] Wait {
    enum class For { Frame, GameTime, RealTime, FixedStep, EndOfFrame };

    For what;
    double seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

// Counts game time, so it never ends while the time scale is 0.
inline Wait Seconds(double seconds) {
    return {Wait::For::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::For::RealTime, seconds};
}
inline Wait NextFrame() {
    return {Wait::For::Frame};
}
// Ends after the next fixed step's contacts.
inline Wait NextStep() {
    return {Wait::For::FixedStep};
}
// Ends after this frame is drawn.
inline Wait EndOfFrame() {
    return {Wait::For::EndOfFrame};
}

// A started routine or timed call. It is safe to use when empty and after the task has ended.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;
    explicit TaskHandle(Ref<Task> task) : _task(task) {}

    Ref<Task> _task;
};

}  // namespace tumbleyard
