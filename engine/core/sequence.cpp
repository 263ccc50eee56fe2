/*
 * Runs an owner's timed coroutines and resumes them when their waits end. Start runs a sequence to
 * its first wait, and the wait is recorded in the promise of the coroutine that made it. Tick
 * checks the innermost awaited sequence of each task, and Resume climbs back to the awaiting ones
 * as children end. Stopped or ended tasks stay in tasks_ until busy_ is zero, because a coroutine
 * must not be destroyed while it is running.
 */
#include "engine/core/sequence.h"

#include <algorithm>

namespace engine {
namespace {

// A float frame duration summed 15 times may fall a hair short of 0.25 s; that frame still counts.
constexpr double kWaitTolerance = 1e-5;

// The runner holds just the outermost sequence, but the wait lies in the innermost: if A awaits B
// and B awaits C, this returns C.
Sequence::Handle Leaf(Sequence::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool DueOn(const Sequence::promise_type& p, std::int64_t frame) {
    // A wait begun on frame 7 is due on frame 8 at the earliest, even one of zero seconds.
    if (frame <= p.suspendFrame) return false;
    switch (p.waitKind) {
        case Sequence::WaitKind::Frame: return true;
        case Sequence::WaitKind::Seconds: return p.waited + kWaitTolerance >= p.waitSeconds;
        case Sequence::WaitKind::None: return false;
    }
    return false;
}

// Resumes a waiting sequence, then each awaiting one whose child that ended.
void Resume(Sequence::Handle h) {
    h.resume();
    // The ended child can still be read because it suspends at its end. The climb stops at a
    // parent that waits again, as that one is not done.
    while (h.done() && h.promise().continuation) {
        h = h.promise().continuation;
        h.resume();
    }
}

void Suspend(Sequence::Handle h, Sequence::WaitKind kind, double seconds) {
    auto& p = h.promise();
    p.waitKind = kind;
    p.waitSeconds = seconds;
    p.waited = 0;
    p.suspendFrame = p.runner ? p.runner->frame() : 0;
}

}  // namespace

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

bool Sequence::Awaiter::await_suspend(Handle parentHandle) noexcept {
    parent = parentHandle;
    parent.promise().child = child;
    // Runner and links are set before the child runs, since its first wait reads the runner's
    // frame. If the child ends within this resume, returning false continues the parent; otherwise
    // Resume does so later.
    child.promise().runner = parent.promise().runner;
    child.promise().continuation = parent;
    child.resume();
    return !child.done();
}

void Sequence::Awaiter::await_resume() const noexcept {
    // parent is empty when await_ready skipped the suspension. Otherwise the link is cleared, or
    // Leaf would follow it to a finished child.
    if (parent) parent.promise().child = {};
}

void Wait::await_suspend(Sequence::Handle h) const noexcept { Suspend(h, Sequence::WaitKind::Seconds, seconds); }

void NextFrame::await_suspend(Sequence::Handle h) const noexcept { Suspend(h, Sequence::WaitKind::Frame, 0); }

SequenceRunner::~SequenceRunner() { tasks_.clear(); }

SequenceId SequenceRunner::Start(Sequence sequence, std::int64_t currentFrame) {
    // 0 can stand for "nothing started" because ids begin at 1.
    if (sequence.Done()) return 0;
    frame_ = currentFrame;
    const SequenceId id = nextId_++;
    // Taken before the move; the coroutine itself does not move, so h stays valid even if the
    // running sequence starts others and tasks_ reallocates.
    Sequence::Handle h = sequence.handle();
    h.promise().runner = this;
    tasks_.push_back(Task{std::move(sequence), id, false});
    ++busy_;
    h.resume();
    --busy_;
    if (busy_ == 0) Sweep();
    return id;
}

void SequenceRunner::Stop(SequenceId id) {
    for (Task& task : tasks_) {
        // Only marks, so a sequence may stop itself: it runs on to its next wait and is not
        // resumed after that.
        if (task.id == id) task.stopped = true;
    }
    if (busy_ == 0) Sweep();
}

void SequenceRunner::StopAll() {
    for (Task& task : tasks_) task.stopped = true;
    if (busy_ == 0) Sweep();
}

bool SequenceRunner::IsRunning(SequenceId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](const Task& t) { return t.id == id && !t.stopped && !t.sequence.Done(); });
}

void SequenceRunner::Tick(std::int64_t frame, float dt) {
    frame_ = frame;
    ++busy_;
    // Sequences started during this tick ran already and wait for a later frame.
    const std::size_t count = tasks_.size();
    // Indexed anew at each use because a resumed sequence may start another and move the tasks.
    // Nothing is removed while busy_ is raised, so the indices hold.
    for (std::size_t i = 0; i < count; ++i) {
        if (tasks_[i].stopped || tasks_[i].sequence.Done()) continue;
        Sequence::Handle leaf = Leaf(tasks_[i].sequence.handle());
        auto& p = leaf.promise();
        // The frame that began the wait adds no time. Wait(0.05f) begun on frame 10 with frames of
        // 0.02 s has 0.02 on frame 11, 0.04 on 12 and resumes on 13 with 0.06.
        if (p.waitKind == Sequence::WaitKind::Seconds && frame > p.suspendFrame) p.waited += dt;
        if (DueOn(p, frame)) Resume(leaf);
    }
    --busy_;
    if (busy_ == 0) Sweep();
}

void SequenceRunner::ReportActivity(Activity& activity) const {
    for (const Task& task : tasks_) {
        if (task.stopped || task.sequence.Done()) continue;
        const auto& p = Leaf(task.sequence.handle()).promise();
        if (p.waitKind == Sequence::WaitKind::Seconds) {
            // Reports the time left: 0.15 s for a 0.25 s wait with 0.1 s counted.
            activity.WakeIn(std::max(0.0, p.waitSeconds - p.waited));
        } else {
            activity.RequestFrame();
        }
    }
}

void SequenceRunner::Sweep() {
    std::erase_if(tasks_, [](const Task& t) { return t.stopped || t.sequence.Done(); });
}

}  // namespace engine
