/*
 * Checks sequences, the coroutines that a component starts and the scene resumes frame by frame.
 * StartSequence runs the body at once up to its first wait; after that, each Frame adds its time
 * to the waits and resumes those that are due. Stopping a sequence destroys its coroutine frame
 * and the locals in it, which the tests observe by counting destructor calls. SequenceHandle ties
 * one such sequence to the life of an object. Flags and counters are declared before the scene,
 * since its teardown may still destroy sequences that refer to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Recorder : Component {
    std::vector<std::int64_t> resumedAt;
};

Sequence WaitThenRecord(Recorder& r, float seconds) {
    co_await Wait(seconds);
    r.resumedAt.push_back(r.scene().frameCount());
}

TEST(Sequence, WaitResumesOnTheFrameWhereAccumulatedTimeFirstReachesIt) {
    Scene scene;
    auto& rec = scene.root().CreateChild("owner").AddComponent<Recorder>();
    rec.StartSequence(WaitThenRecord(rec, 0.25f));  // before frame 1
    for (int i = 0; i < 20; ++i) scene.Frame(kFrame);
    ASSERT_EQ(rec.resumedAt.size(), 1u);
    // At 60 frames a second, 0.25 seconds take 15 frames, and the first frame after the start
    // already counts.
    EXPECT_EQ(rec.resumedAt[0], 15);
}

struct Starter : Component {
    std::vector<std::int64_t> resumedAt;
    std::int64_t startedOn = -1;
    void Update(float) override {
        // Starts the sequence once, in the middle of frame 3, so that the test can tell whether
        // the running frame counts towards its waits.
        if (scene().frameCount() == 3) {
            startedOn = scene().frameCount();
            StartSequence(Run());
        }
    }
    Sequence Run() {
        co_await NextFrame();
        resumedAt.push_back(scene().frameCount());
        co_await Wait(0.25f);
        resumedAt.push_back(scene().frameCount());
    }
};

TEST(Sequence, StartedInUpdateCountsOnlyLaterFrames) {
    Scene scene;
    auto& s = scene.root().CreateChild("owner").AddComponent<Starter>();
    for (int i = 0; i < 30; ++i) scene.Frame(kFrame);
    // The first wait ends on frame 4, not 3. The second starts there and counts from frame 5, so
    // its 15 frames end on 4 + 15 = 19.
    EXPECT_EQ(s.resumedAt, (std::vector<std::int64_t>{4, 19}));
}

struct Sentinel {
    explicit Sentinel(int& counter) : destroyed(&counter) {}
    // Not copyable, so one object adds exactly one to the counter.
    Sentinel(const Sentinel&) = delete;
    ~Sentinel() { ++*destroyed; }
    int* destroyed;
};

Sequence HoldSentinel(int& destroyed, bool& ranPastWait) {
    // Lives in the coroutine frame, so the counter goes up when the sequence is stopped at the
    // wait and also when it runs to its end. The flag tells the two apart.
    Sentinel local(destroyed);
    co_await Wait(1.0f);
    ranPastWait = true;
}

TEST(Sequence, StopAllDestroysLocalsMidFlightAndNothingAfterTheWaitRuns) {
    int destroyed = 0;
    bool ranPastWait = false;
    Scene scene;
    auto& owner = scene.root().CreateChild("owner").AddComponent<Recorder>();
    owner.StartSequence(HoldSentinel(destroyed, ranPastWait));
    scene.Frame(kFrame);
    EXPECT_EQ(destroyed, 0);
    owner.StopAllSequences();
    // Stopped from outside, the sequence is destroyed before the call returns; no frame has run in
    // between.
    EXPECT_EQ(destroyed, 1);
    for (int i = 0; i < 120; ++i) scene.Frame(kFrame);
    EXPECT_FALSE(ranPastWait);
}

TEST(Sequence, DiesWithItsOwnerAndWithItsNodeSwitchedOff) {
    // The last line of this test leaves a sequence waiting, and its sentinel writes here when the
    // scene is torn down, so the counter must be declared before the scene.
    int destroyed = 0;
    bool ranPastWait = false;
    Scene scene;
    Node& a = scene.root().CreateChild("a");
    a.AddComponent<Recorder>().StartSequence(HoldSentinel(destroyed, ranPastWait));
    Node& b = scene.root().CreateChild("b");
    b.AddComponent<Recorder>().StartSequence(HoldSentinel(destroyed, ranPastWait));
    a.Destroy();
    b.SetActive(false);
    EXPECT_EQ(destroyed, 1);  // switched off at once; the destroyed node goes at the end of the frame
    scene.Frame(kFrame);
    EXPECT_EQ(destroyed, 2);
    b.SetActive(true);
    // Two seconds of frames, well past the one second wait: switching the node on again does not
    // bring its old sequence back.
    for (int i = 0; i < 120; ++i) scene.Frame(kFrame);
    EXPECT_FALSE(ranPastWait);
    // The owner can still start a new sequence after being switched off and on, and gets an id
    // other than 0 for it.
    EXPECT_EQ(b.GetComponent<Recorder>()->StartSequence(HoldSentinel(destroyed, ranPastWait)) != 0, true);
}

Sequence Inner(std::vector<int>& log) {
    log.push_back(1);
    co_await Wait(0.1f);
    log.push_back(2);
}

Sequence Outer(std::vector<int>& log) {
    log.push_back(0);
    // Inner runs at once up to its own wait, and Outer goes on in the same frame in which Inner
    // ends, with no extra frame between them.
    co_await Inner(log);
    log.push_back(3);
    co_await NextFrame();
    log.push_back(4);
}

TEST(Sequence, AwaitingASequenceRunsItFirst) {
    std::vector<int> log;
    Scene scene;
    auto& owner = scene.root().CreateChild("owner").AddComponent<Recorder>();
    owner.StartSequence(Outer(log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    // Six frames make up the 0.1 seconds. The sixth logs 2 and then 3, and the NextFrame after it
    // holds 4 back until the seventh.
    for (int i = 0; i < 6; ++i) scene.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
    scene.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 4}));
}

struct SelfStopper : Component {
    bool ranAfter = false;
    Sequence Run() {
        co_await NextFrame();
        StopAllSequences();  // from inside: takes effect at the next wait
        // The stop takes hold here, so the line after it never runs. Destroying the coroutine any
        // earlier would free the frame it is still running in.
        co_await NextFrame();
        ranAfter = true;
    }
};

TEST(Sequence, StoppingItselfFromInsideIsSafe) {
    Scene scene;
    auto& owner = scene.root().CreateChild("owner").AddComponent<SelfStopper>();
    owner.StartSequence(owner.Run());
    for (int i = 0; i < 5; ++i) scene.Frame(kFrame);
    EXPECT_FALSE(owner.ranAfter);
}

TEST(Sequence, IdleSceneReportsTheNextWakeUp) {
    int destroyed = 0;
    bool ran = false;
    Scene scene;
    auto& owner = scene.root().CreateChild("owner").AddComponent<Recorder>();
    owner.StartSequence(HoldSentinel(destroyed, ran));
    const Activity activity = scene.Frame(kFrame);
    // A timed wait leaves the scene idle and is reported through wakeIn instead: one frame has
    // been counted, so a second less kFrame remains.
    EXPECT_TRUE(activity.Idle());
    EXPECT_NEAR(activity.wakeIn, 1.0 - kFrame, 1e-6);
}

TEST(Sequence, StoppingOneLeavesTheOthersRunning) {
    int destroyed = 0;
    bool firstRan = false, secondRan = false;
    Scene scene;
    auto& owner = scene.root().CreateChild("owner").AddComponent<Recorder>();
    const SequenceId first = owner.StartSequence(HoldSentinel(destroyed, firstRan));
    const SequenceId second = owner.StartSequence(HoldSentinel(destroyed, secondRan));
    owner.StopSequence(first);
    EXPECT_FALSE(owner.IsSequenceRunning(first));
    EXPECT_TRUE(owner.IsSequenceRunning(second));
    // The sixtieth frame reaches the one second wait, and one more is to spare.
    for (int i = 0; i < 61; ++i) scene.Frame(kFrame);
    EXPECT_FALSE(firstRan);
    EXPECT_TRUE(secondRan);
    EXPECT_FALSE(owner.IsSequenceRunning(second));
    // One sentinel went with the stop and the other when its sequence ran out.
    EXPECT_EQ(destroyed, 2);
}

// Whatever ends the handle's hold, started again, reset or destroyed, stops its sequence and no other.
TEST(SequenceHandle, StopsItsSequenceWhenStartedAgainResetOrDestroyed) {
    struct Case {
        const char* name;
        void (*end)(std::optional<SequenceHandle>& handle, Recorder& owner, int& destroyed, bool& ran);
    };
    const Case cases[] = {
        {"started again",
         [](std::optional<SequenceHandle>& h, Recorder& owner, int& destroyed, bool& ran) {
             h->Start(owner, HoldSentinel(destroyed, ran));
         }},
        {"reset", [](std::optional<SequenceHandle>& h, Recorder&, int&, bool&) { h->Reset(); }},
        {"destroyed", [](std::optional<SequenceHandle>& h, Recorder&, int&, bool&) { h.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0;
        bool heldRan = false, otherRan = false, laterRan = false;
        Scene scene;
        auto& owner = scene.root().CreateChild("owner").AddComponent<Recorder>();
        // Held in an optional so that a case can destroy it early. Declared after the scene, it is
        // also destroyed before the scene and the owner in it.
        std::optional<SequenceHandle> handle(std::in_place);
        handle->Start(owner, HoldSentinel(destroyed, heldRan));
        const SequenceId other = owner.StartSequence(HoldSentinel(destroyed, otherRan));
        EXPECT_TRUE(handle->Running());
        c.end(handle, owner, destroyed, laterRan);
        // Only the held sequence has gone. When started again, the handle already holds a new one,
        // whose sentinel is still alive and not counted.
        EXPECT_EQ(destroyed, 1);
        EXPECT_TRUE(owner.IsSequenceRunning(other));
        for (int i = 0; i < 61; ++i) scene.Frame(kFrame);
        EXPECT_FALSE(heldRan);
        EXPECT_TRUE(otherRan);
        // Only the case that starts again has a later sequence to run; the others never touch
        // laterRan.
        EXPECT_EQ(laterRan, handle.has_value() && std::string_view(c.name) == "started again");
    }
}

TEST(SequenceHandle, HoldsNothingOnceItsOwnerStoppedThemAllOrItEnded) {
    int destroyed = 0;
    bool ran = false;
    Scene scene;
    auto& owner = scene.root().CreateChild("owner").AddComponent<Recorder>();
    SequenceHandle handle;
    EXPECT_FALSE(handle.Running());
    handle.Start(owner, HoldSentinel(destroyed, ran));
    owner.StopAllSequences();
    EXPECT_FALSE(handle.Running());
    handle.Start(owner, HoldSentinel(destroyed, ran));
    for (int i = 0; i < 61; ++i) scene.Frame(kFrame);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(handle.Running());
    handle.Reset();  // nothing left to stop
    // One from StopAllSequences and one from running to the end; the Reset after that adds
    // nothing.
    EXPECT_EQ(destroyed, 2);
}

Sequence Idle() { co_await NextFrame(); }

// g++ 12 leaves default member initialisers of a coroutine promise unapplied. Freed blocks of every small
// size are dirtied first, so a fresh coroutine frame most likely lands on dirty memory (under
// AddressSanitizer every new block is dirty anyway).
TEST(Sequence, PromiseOfAFreshCoroutineStartsFromAKnownState) {
    std::vector<std::unique_ptr<unsigned char[]>> blocks;
    // The blocks are all held at the same time, so each size from 16 to 1024 gets memory of its
    // own instead of reusing the block before.
    for (std::size_t size = 16; size <= 1024; size += 8) {
        blocks.emplace_back(new unsigned char[size]);
        // The fill is not zero, so a field that nobody set cannot pass for null, 0 or None below.
        std::fill_n(blocks.back().get(), size, static_cast<unsigned char>(0xAB));
    }
    // Must come before the coroutine is made, since only freed blocks can be handed out again for
    // its frame.
    blocks.clear();
    // Never given to StartSequence, so no component or scene has written to the promise before it
    // is read.
    Sequence fresh = Idle();
    const auto& p = fresh.handle().promise();
    EXPECT_EQ(p.runner, nullptr);
    EXPECT_FALSE(p.child);
    EXPECT_FALSE(p.continuation);
    EXPECT_EQ(p.waitKind, Sequence::WaitKind::None);
    EXPECT_EQ(p.waited, 0.0);
    EXPECT_EQ(p.suspendFrame, 0);
}

}  // namespace
}  // namespace engine
