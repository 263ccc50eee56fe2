#pragma once

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/activity.h"
#include "engine/core/coroutine.h"

namespace engine {

class SequenceRunner;

// A timed sequence: a coroutine that waits a number of seconds or one frame between its steps.
// Its owner's runner resumes it; destroying the Sequence destroys the coroutine and its locals.
class [[nodiscard]] Sequence {
public:
    enum class WaitKind { None, Frame, Seconds };

    struct promise_type {
        // Written out: g++ 12 skips default member initialisers of coroutine promises.
        promise_type() noexcept
            : runner(nullptr), child(), continuation(), waitKind(WaitKind::None), waitSeconds(0), waited(0),
              suspendFrame(0) {}

        Sequence get_return_object() noexcept { return Sequence(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        // An ended sequence waits to be destroyed; whoever resumed it goes on to the one awaiting it. Not handed
        // over from here: the web's clang 14 makes that a tail call, which WebAssembly may lack.
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        SequenceRunner* runner;
        co::coroutine_handle<promise_type> child;  // the sequence this one awaits
        co::coroutine_handle<promise_type> continuation;  // the sequence awaiting this one
        WaitKind waitKind;
        double waitSeconds;
        double waited;
        std::int64_t suspendFrame;
    };
    using Handle = co::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool Done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a sequence runs it at once until its first wait; the awaiting one goes on when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        // False when the child ended without waiting: the awaiting one goes straight on.
        bool await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept;
        Handle parent;
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_, {}}; }

private:
    Handle handle_;
};

// co_await Wait(0.2f): resumes on the first frame at which the frames since the wait add up to the duration.
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

using SequenceId = std::uint64_t;

// The sequences of one owner. They run right away until their first wait and are then resumed by Tick.
class SequenceRunner {
public:
    SequenceRunner() = default;
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;
    ~SequenceRunner();

    SequenceId Start(Sequence sequence, std::int64_t currentFrame);
    void Stop(SequenceId id);
    void StopAll();
    bool IsRunning(SequenceId id) const;
    bool Empty() const { return tasks_.empty(); }

    void Tick(std::int64_t frame, float dt);
    void ReportActivity(Activity& activity) const;
    std::int64_t frame() const { return frame_; }

private:
    struct Task {
        Sequence sequence;
        SequenceId id;
        bool stopped;
    };
    void Sweep();

    std::vector<Task> tasks_;
    SequenceId nextId_ = 1;
    std::int64_t frame_ = 0;
    int busy_ = 0;  // > 0 while one of ours may be on the stack: removal waits
};

}  // namespace engine
