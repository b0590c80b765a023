/*
 * Keeps tweens and sequences in reusable slots and moves the top-level ones once per frame.
 * Advance turns a frame's time into an absolute position and Goto shows the tween there, through
 * its driver or, for a sequence, through SetInner, which calls Goto again for the children.
 * Completing and rewinding take the same path, so a position looks the same however it was
 * reached. Kill only marks a record; Compact resets it and frees its slot at the end of the phase,
 * after the callbacks have run.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Frame times are floats: a position this close to a boundary counts as on it,
// so n frames of 1/60 s end a tween of n/60 s in frame n, not n + 1.
constexpr double kTimeEpsilon = 1e-5;

// The live systems, so that a handle never points into a destroyed World.
std::vector<TweenSystem*>& Registry() {
    static std::vector<TweenSystem*> systems;
    return systems;
}
// Starts at 1 because a system number of 0 in a TweenId means no tween.
std::uint32_t g_nextSerial = 1;

bool IsOdd(int n) {
    return (n % 2) != 0;
}

// An object, or a component's object, at `root` or below it.
bool LiesBelow(const Ref<Entity>& ref, const Transform& root) {
    // A null entity fails both casts and so ends at false.
    const Entity* entity = ref.Get();
    if (const auto* object = dynamic_cast<const Object*>(entity))
        return object->transform().IsChildOf(root);
    if (const auto* component = dynamic_cast<const Component*>(entity))
        return component->transform().IsChildOf(root);
    return false;
}

}  // namespace

// ---------------------------------------------------------------- life

TweenSystem::TweenSystem(World& world) : world_(&world), serial_(g_nextSerial++) {
    Registry().push_back(this);
}

TweenSystem::~TweenSystem() {
    std::erase(Registry(), this);
}

TweenSystem& TweenSystem::Current() {
    return World::Current().GetSystem<TweenSystem>();
}

TweenSystem* TweenSystem::FromId(TweenId id) {
    if (id.system == 0)
        return nullptr;
    for (TweenSystem* s : Registry()) {
        if (s->serial_ == id.system)
            return s;
    }
    return nullptr;
}

TweenSystem::Record* TweenSystem::Find(TweenId id) {
    TweenSystem* s = FromId(id);
    if (s == nullptr || id.slot >= s->records_.size())
        return nullptr;
    Record& r = s->records_[id.slot];
    // Slots are reused, so the generation must match too: a handle of generation 1 finds nothing
    // once Compact has moved the slot to 2. A killed record is refused at once, before Compact
    // runs.
    if (!r.inUse || r.killed || r.generation != id.generation)
        return nullptr;
    return &r;
}

TweenId TweenSystem::IdOf(const Record& record) const {
    return TweenId{serial_, record.slot, record.generation};
}

TweenSystem::Record& TweenSystem::Allocate() {
    std::uint32_t slot = 0;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[slot];
    r.slot = slot;
    r.inUse = true;
    // A new tween starts at top level even if it is about to join a sequence; Compact drops it
    // from this list once it has a parent.
    top_.push_back(slot);
    return r;
}

Tween TweenSystem::Create(std::unique_ptr<TweenDriver> driver, float duration, Ref<Entity> target) {
    if (!driver) {
        // The record is still made: it runs its time and callbacks, and Render skips the missing
        // driver.
        Log::Error("Tween: created without a property to move; nothing will move");
    }
    // Written as a negated test so that NaN is caught as well.
    if (!(duration >= 0.0f)) {
        Log::Warning("Tween: a duration below 0 counts as 0; pass the seconds it should last");
        duration = 0.0f;
    }
    Record& r = Allocate();
    r.driver = std::move(driver);
    r.duration = static_cast<double>(duration);
    r.target = target;
    return Tween(IdOf(r));
}

Sequence TweenSystem::CreateSequence() {
    Record& r = Allocate();
    r.isSequence = true;
    r.ease = EaseSpec(Ease::Linear);
    return Sequence(IdOf(r));
}

// ---------------------------------------------------------------- finding

const TweenSystem::Record* TweenSystem::Child(const detail::SequenceItem& item) const {
    // Timeline entries hold slot and generation instead of a pointer, so a child that was killed,
    // or whose slot has a new owner, is simply skipped.
    if (item.IsCallback() || item.slot >= records_.size())
        return nullptr;
    const Record& r = records_[item.slot];
    if (!r.inUse || r.killed || r.generation != item.generation)
        return nullptr;
    return &r;
}

TweenSystem::Record* TweenSystem::Child(const detail::SequenceItem& item) {
    return const_cast<Record*>(std::as_const(*this).Child(item));
}

bool TweenSystem::TargetsAlive(const Record& record) const {
    // A target that was never set is fine; only one that was set and is now gone counts as lost.
    if (record.target.IsSet() && record.target.Get() == nullptr)
        return false;
    if (record.link.IsSet() && record.link.Get() == nullptr)
        return false;
    // One living child with a lost target makes the whole sequence count as lost. Children already
    // killed are not asked.
    if (record.isSequence) {
        for (const auto& item : record.items) {
            const Record* child = Child(item);
            if (child != nullptr && !TargetsAlive(*child))
                return false;
        }
    }
    return true;
}

bool TweenSystem::Matches(const Record& record, const Entity& target) const {
    if (!record.target.IsSet())
        return false;
    const Entity* own = record.target.Get();
    if (own == nullptr)
        return false;
    if (own == &target)
        return true;
    // A target component also matches through its game object, but a tween set on the object does
    // not match one of its components.
    const auto* component = dynamic_cast<const Component*>(own);
    return component != nullptr && static_cast<const Entity*>(&component->gameObject()) == &target;
}

bool TweenSystem::IsLiveTopLevel(const Record& r) const {
    return r.inUse && !r.killed && r.parent == detail::kNoParent;
}

int TweenSystem::KillWhere(const Entity* target, bool complete) {
    int count = 0;
    // Completing may run callbacks that add tweens: only the ones there now.
    const std::vector<std::uint32_t> slots = top_;
    for (std::uint32_t slot : slots) {
        Record& r = records_[slot];
        // Nested tweens are passed over, so a sequence is found by its own target and not by those
        // of its children.
        if (!IsLiveTopLevel(r) || (target != nullptr && !Matches(r, *target)))
            continue;
        // Jumps to the end without killing, as the Kill below must happen whatever the auto-kill
        // setting. An endless tween skips the jump and is still killed.
        if (complete)
            CompleteAndKill(r, false);
        Kill(r, true);
        ++count;
    }
    return count;
}

int TweenSystem::KillTweensOf(const Entity& target, bool complete) {
    return KillWhere(&target, complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere(nullptr, complete);
}

bool TweenSystem::IsTweening(const Entity& target) const {
    return std::any_of(top_.begin(), top_.end(), [this, &target](std::uint32_t slot) {
        return IsLiveTopLevel(records_[slot]) && Matches(records_[slot], target);
    });
}

bool TweenSystem::TouchesBelow(const Record& record, const Transform& root) const {
    // Wider than Matches: the link counts too, and so do the children of a sequence at any depth.
    if (LiesBelow(record.target, root) || LiesBelow(record.link, root))
        return true;
    if (!record.isSequence)
        return false;
    return std::any_of(record.items.begin(), record.items.end(), [&](const auto& item) {
        const Record* child = Child(item);
        return child != nullptr && TouchesBelow(*child, root);
    });
}

bool TweenSystem::IsMovingBelow(const Transform& root) const {
    return std::any_of(top_.begin(), top_.end(), [this, &root](std::uint32_t slot) {
        const Record& r = records_[slot];
        // Endless tweens are left out, since they would keep the answer true until killed.
        return IsLiveTopLevel(r) && r.playing && !r.complete && !r.Infinite() &&
               TouchesBelow(r, root);
    });
}

int TweenSystem::ActiveCount() const {
    // Paused tweens and completed ones that are kept count as active; nested ones do not.
    return static_cast<int>(std::count_if(top_.begin(), top_.end(), [this](std::uint32_t slot) {
        return IsLiveTopLevel(records_[slot]);
    }));
}

// ---------------------------------------------------------------- the phase

void TweenSystem::AfterRoutines() {
    const TimeState& time = world_->time();
    // Tweens created by callbacks of this phase wait for the next one.
    const std::size_t count = top_.size();
    // Slots are read by index because callbacks may grow top_ during the loop. Compact, which
    // shrinks it, waits until after the loop.
    for (std::size_t i = 0; i < count; ++i) {
        Record& r = records_[top_[i]];
        if (!IsLiveTopLevel(r))
            continue;
        // Checked before the pause test, so a paused tween with a lost target is removed as well.
        if (!TargetsAlive(r)) {
            Kill(r, false);
            continue;
        }
        if (!r.playing || r.complete)
            continue;
        Advance(r, static_cast<double>(r.unscaled ? time.unscaledDeltaTime : time.deltaTime));
    }
    Compact();
}

void TweenSystem::Compact() {
    std::erase_if(top_, [this](std::uint32_t slot) { return !IsLiveTopLevel(records_[slot]); });
    for (std::uint32_t slot : killed_) {
        Record& r = records_[slot];
        // The generation must survive the reset, raised by one; otherwise old handles would fit
        // the slot's next tween.
        const std::uint32_t generation = r.generation + 1;
        r = Record{};
        r.slot = slot;
        r.generation = generation;
        free_.push_back(slot);
    }
    killed_.clear();
}

void TweenSystem::Advance(Record& r, double dt) {
    // Stopped time (time scale 0) moves nothing and calls nothing.
    if (!(dt > 0.0))
        return;
    // Endless loops of zero length have no end to reach and no length to divide by; one loop gives
    // them an end.
    if (r.Infinite() && !(r.duration > 0.0)) {
        Log::Warning("Tween: endless loops of nothing run once; give the tween a duration");
        r.loops = 1;
    }
    double position = r.position + dt;
    const double full = r.FullDuration();
    // Snaps to the exact end, because Split and FinishOrReopen compare without tolerance. A 0.3 s
    // tween at 0.299995 is set to 0.3 and finishes in this frame.
    if (!r.Infinite() && position + kTimeEpsilon >= full)
        position = full;
    Goto(r, position);
    // Killing waits until Goto has returned, so OnComplete comes before OnKill. Children do not
    // pass through here and stay available for the sequence's next loop.
    if (!r.killed && r.complete && r.autoKill)
        Kill(r, true);
}

// ---------------------------------------------------------------- time

void TweenSystem::Split(const Record& r, double position, int& loop, double& fraction) const {
    // The end belongs to the last loop at fraction 1, not to a further loop at 0: three loops of 1
    // s at position 3 give loop 2, fraction 1.
    if (!r.Infinite() && position >= r.FullDuration()) {
        loop = std::max(0, r.loops - 1);
        fraction = 1.0;
        return;
    }
    // Zero-length loops must not reach the division below; they stand at the start before the
    // delay ends and at the end after it.
    if (!(r.duration > 0.0)) {
        loop = 0;
        fraction = position >= r.delay ? 1.0 : 0.0;
        return;
    }
    // With delay 0.5 and duration 2, position 3.5 gives u = 1.5: loop 1, fraction 0.5.
    const double u = std::max(0.0, position - r.delay) / r.duration;
    // A step that lands within float noise of a loop's end has finished that loop.
    const double whole = std::floor(u + kTimeEpsilon / r.duration);
    // An endless tween with tiny loops could pass the range of int, where the cast would be
    // undefined.
    loop = whole >= static_cast<double>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(whole);
    // If the tolerance lifted `whole` just above u, the difference is slightly negative and is
    // clamped to 0.
    fraction = std::clamp(u - whole, 0.0, 1.0);
}

int TweenSystem::CompletedLoopsAt(const Record& r, double position) const {
    if (position < r.delay)
        return 0;
    // At the end this counts every loop, while Split names the last index: three loops give 3 here
    // and 2 there.
    if (!r.Infinite() && position >= r.FullDuration())
        return r.loops;
    if (!(r.duration > 0.0))
        return 0;
    int loop = 0;
    double fraction = 0.0;
    Split(r, position, loop, fraction);
    return loop;
}

void TweenSystem::Fire(Record& r, Callback callback) {
    if (silent_ > 0 || !(r.*callback))
        return;
    // Moved out while it runs, so that it may replace itself safely.
    std::function<void()> fn = std::move(r.*callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. The test
    // after the call can then tell whether the callback installed a new one, which is kept.
    r.*callback = nullptr;
    fn();
    if (!(r.*callback))
        r.*callback = std::move(fn);
}

void TweenSystem::Goto(Record& r, double position) {
    if (r.isSequence)
        GotoSequence(r, position);
    else
        GotoTween(r, position);
}

void TweenSystem::Render(Record& r, int loop, double fraction) {
    if (!r.driver)
        return;
    // Yoyo mirrors the time before easing, so the way back retraces the same values: fraction 0.25
    // of loop 1 is eased as 0.75.
    const double f = (r.loopType == LoopType::Yoyo && IsOdd(loop)) ? 1.0 - fraction : fraction;
    const int cycle = r.loopType == LoopType::Incremental ? loop : 0;
    r.driver->Apply(r.ease.Evaluate(static_cast<float>(f)), cycle);
}

void TweenSystem::FinishOrReopen(Record& r, double position) {
    if (!r.Infinite() && position >= r.FullDuration()) {
        // The flag is set before the callback, so OnComplete already sees a complete tween, and
        // staying at the end does not call it twice. Moving back before the end clears it.
        if (!r.complete) {
            r.complete = true;
            Fire(r, &Record::onComplete);
        }
    } else {
        r.complete = false;
    }
}

bool TweenSystem::Enter(Record& r, double position) {
    // Position and lock are stored before any callback can run. The result is false while still in
    // the delay or when OnStart killed the tween, and the caller must then stop.
    r.position = position;
    r.locked = true;
    if (position < r.delay) {
        // Only reached going back (a rewind or a yoyo of its sequence): show the start.
        if (r.startCaptured) {
            if (r.isSequence)
                SetInner(r, 0.0);
            else
                Render(r, 0, 0.0);
        }
        r.complete = false;
        return false;
    }
    // The start is read only once the delay is over, so the tween leaves from where the property
    // stands then. Later loops and rewinds reuse it.
    if (!r.startCaptured) {
        r.startCaptured = true;
        if (r.driver)
            r.driver->Capture(r.relative);
    }
    if (!r.started) {
        r.started = true;
        Fire(r, &Record::onStart);
    }
    return !r.killed;
}

void TweenSystem::GotoTween(Record& r, double position) {
    // Read before Enter overwrites it; the loop count below needs both positions.
    const double old = r.position;
    if (!Enter(r, position))
        return;
    int loop = 0;
    double fraction = 0.0;
    Split(r, position, loop, fraction);
    Render(r, loop, fraction);
    Fire(r, &Record::onUpdate);
    if (r.killed)
        return;
    // Only forward moves report loops, one call for each: with loops of 0.1 s, a step from 0.05 to
    // 0.25 calls OnStepComplete twice.
    if (position > old) {
        for (int k = CompletedLoopsAt(r, old), done = CompletedLoopsAt(r, position); k < done;
             ++k) {
            Fire(r, &Record::onStepComplete);
            if (r.killed)
                return;
        }
    }
    FinishOrReopen(r, position);
}

double TweenSystem::InnerAt(const Record& r, int loop, double fraction) const {
    // Mirrored as in Render, but the result is a time on the timeline. Easing may take it below 0
    // or past the duration.
    const double f = (r.loopType == LoopType::Yoyo && IsOdd(loop)) ? 1.0 - fraction : fraction;
    // Linear keeps the timeline in double precision, so callbacks and hand-overs stay exact.
    const double eased = (r.ease.IsNamed() && r.ease.ease() == Ease::Linear)
                             ? f
                             : static_cast<double>(r.ease.Evaluate(static_cast<float>(f)));
    return eased * r.duration;
}

void TweenSystem::GotoSequence(Record& r, double position) {
    const double old = r.position;
    // Must be read before Enter sets the lock. Until the first step no loop has been reported,
    // though a sequence of zero length already counts as finished at position 0.
    const bool wasLocked = r.locked;
    if (!Enter(r, position))
        return;
    int loop = 0;
    double fraction = 0.0;
    Split(r, position, loop, fraction);
    int fired = wasLocked ? CompletedLoopsAt(r, old) : 0;
    const int done = CompletedLoopsAt(r, position);
    if (position >= old) {
        int current = 0;
        if (wasLocked && old >= r.delay) {
            double ignored = 0.0;
            Split(r, old, current, ignored);
        }
        // Each loop boundary crossed in this step: finish the loop, then start the next.
        while (current < loop) {
            // Plays out the rest of the loop so that no child or callback is skipped. With 1 s
            // loops, a step from 0.75 to 1.25 runs to 1, goes back to 0 and ends at 0.25.
            SetInner(r, InnerAt(r, current, 1.0));
            if (r.killed)
                return;
            if (fired < done) {
                ++fired;
                Fire(r, &Record::onStepComplete);
                if (r.killed)
                    return;
            }
            ++current;
            // A yoyo loop starts where the last one ended; other types must first return to 0,
            // which also arms the timeline's callbacks again. That return is silent, as the user
            // did not ask for a rewind.
            if (r.loopType != LoopType::Yoyo) {
                ++silent_;
                SetInner(r, 0.0);
                --silent_;
                if (r.killed)
                    return;
            }
        }
    }
    SetInner(r, InnerAt(r, loop, fraction));
    if (r.killed)
        return;
    Fire(r, &Record::onUpdate);
    if (r.killed)
        return;
    // Reports what the loop above left over, chiefly the final loop, whose end Split does not show
    // as a new loop. Going back leaves nothing to report.
    while (fired < done) {
        ++fired;
        Fire(r, &Record::onStepComplete);
        if (r.killed)
            return;
    }
    FinishOrReopen(r, position);
}

void TweenSystem::SetInner(Record& s, double to) {
    const double from = s.inner;
    s.inner = to;
    // The timeline cannot change once it moves (adding is refused), so
    // indices stay valid while children and callbacks run.
    const std::size_t n = s.items.size();
    // Going forward, entries run in timeline order, so a child sees the property as earlier ones
    // left it.
    if (to >= from) {
        for (std::size_t i = 0; i < n; ++i) {
            detail::SequenceItem& item = s.items[i];
            if (item.IsCallback()) {
                if (!item.fired && item.at <= to + kTimeEpsilon) {
                    // Marked before the call and also in a silent pass, so it is not called late
                    // once silence ends.
                    item.fired = true;
                    if (silent_ == 0)
                        item.callback();
                }
            } else if (Record* child = Child(item)) {
                // A child at 0.5 lasting 0.3, stepped to 0.9, gets 0.4 and is clamped to its end;
                // a child at 0.8 gets the remaining 0.1 in the same step.
                double local = to - item.at;
                // A child whose turn has not come is left alone, since Goto would read its start
                // value too early.
                if (local < -kTimeEpsilon)
                    continue;
                const double full = child->FullDuration();
                local = std::clamp(local, 0.0, full);
                if (local + kTimeEpsilon >= full)
                    local = full;
                // Finished children are not shown again each frame. The lock test lets a child of
                // zero length, already at position 0, run its first time.
                if (child->locked && child->position == local)
                    continue;
                Goto(*child, local);
            }
            if (s.killed)
                return;
        }
        return;
    }
    // Going back runs in reverse order, so where two children move one property the earlier one
    // writes last and its value stands.
    for (std::size_t i = n; i-- > 0;) {
        detail::SequenceItem& item = s.items[i];
        // The test for 0 is needed for callbacks at time 0, which are not later than `to` even
        // after a full rewind.
        if (item.IsCallback()) {
            // Going back over a callback arms it again for the next pass.
            if (to <= 0.0 || item.at > to)
                item.fired = false;
        } else if (Record* child = Child(item)) {
            // A child that never moved has nothing to undo, and Goto would only lock it.
            if (!child->locked)
                continue;
            const double local = std::clamp(to - item.at, 0.0, child->FullDuration());
            if (child->position == local)
                continue;
            Goto(*child, local);
        }
        if (s.killed)
            return;
    }
}

// ---------------------------------------------------------------- control

void TweenSystem::Kill(Record& r, bool notify) {
    if (r.killed)
        return;
    // Set before OnKill runs, so a Kill from inside that callback returns at once.
    r.killed = true;
    r.playing = false;
    killed_.push_back(r.slot);
    if (notify)
        Fire(r, &Record::onKill);
    // Children go with their sequence, without their own OnKill, and are queued for Compact in the
    // same way.
    for (const auto& item : r.items) {
        if (Record* child = Child(item))
            Kill(*child, false);
    }
}

void TweenSystem::CompleteAndKill(Record& r, bool kill) {
    // Endless loops have no end to jump to.
    if (r.killed || r.Infinite())
        return;
    Goto(r, r.FullDuration());
    // OnComplete may already have killed the tween, hence the second test.
    if (kill && !r.killed && r.autoKill)
        Kill(r, true);
}

void TweenSystem::Rewind(Record& r, bool includeDelay) {
    // Silence is a counter, not a flag, because silent passes can nest.
    ++silent_;
    if (r.locked)
        Goto(r, 0.0);
    --silent_;
    // Set after Goto, which leaves the position at 0. Without the delay, play resumes right at its
    // end.
    r.position = includeDelay ? 0.0 : r.delay;
    // Needed for a tween of zero length without delay, which Goto marks complete even at position
    // 0.
    r.complete = false;
}

bool TweenSystem::CanSetUp(const Record& r, const char* what) const {
    // A moved tween may have its start captured, and a nested one has its length counted in the
    // sequence's duration, so late changes would not fit.
    if (r.locked || r.parent != detail::kNoParent) {
        Log::Warning(std::string("Tween: ") + what +
                     " ignored; set a tween up before it moves or is added to a sequence");
        return false;
    }
    return true;
}

bool TweenSystem::CanAdd(Record& s, Record* child) const {
    if (s.locked) {
        Log::Error("Sequence: already playing, nothing can be added; build it in one go");
        return false;
    }
    // True here does not mean there is a child: the caller must still check for null.
    if (child == nullptr)
        return true;  // a dead tween adds nothing, quietly
    if (child->parent != detail::kNoParent) {
        Log::Error("Sequence: the tween is already in a sequence; a tween can be in one only");
        return false;
    }
    if (child->locked) {
        Log::Error(
            "Sequence: the tween is already moving; add tweens in the call that creates them");
        return false;
    }
    // Climbs from the sequence through its parents. If A holds B, adding A to B is caught on the
    // second step; adding B to itself on the first.
    for (const Record* up = &s; up != nullptr;
         up = up->parent == detail::kNoParent ? nullptr : &records_[up->parent]) {
        if (up == child) {
            Log::Error("Sequence: a sequence cannot contain itself");
            return false;
        }
    }
    return true;
}

void TweenSystem::AddChild(Record& s, Record& child, double at) {
    // An endless child would make the sequence's duration infinite.
    if (child.Infinite()) {
        Log::Warning("Sequence: a nested tween cannot loop for ever; it loops once");
        child.loops = 1;
    }
    at = std::max(0.0, at);
    // From here on the frame loop and the kill searches pass over the child, and its time comes
    // from the sequence.
    child.parent = s.slot;
    detail::SequenceItem item;
    item.at = at;
    item.slot = child.slot;
    item.generation = child.generation;
    // upper_bound puts an entry after those at the same time, so equal times run in the order they
    // were added.
    const auto where =
        std::upper_bound(s.items.begin(), s.items.end(), at,
                         [](double t, const detail::SequenceItem& other) { return t < other.at; });
    s.items.insert(where, std::move(item));
    // The child's delay and loops count: one at 1.0 with delay 0.5 and two loops of 1 s stretches
    // the timeline to 3.5.
    s.duration = std::max(s.duration, at + child.FullDuration());
    s.lastInsertAt = at;
}

void TweenSystem::AddCallback(Record& s, std::function<void()> callback, double at) {
    at = std::max(0.0, at);
    detail::SequenceItem item;
    item.at = at;
    item.callback = std::move(callback);
    const auto where =
        std::upper_bound(s.items.begin(), s.items.end(), at,
                         [](double t, const detail::SequenceItem& other) { return t < other.at; });
    s.items.insert(where, std::move(item));
    // A callback past the last tween lengthens the sequence, so it is reached before the end.
    s.duration = std::max(s.duration, at);
    s.lastInsertAt = at;
}

void TweenSystem::Shift(Record& s, double seconds) {
    // An equal shift keeps the entries sorted: by 0.5, times 0 and 0.4 become 0.5 and 0.9.
    for (auto& item : s.items)
        item.at += seconds;
    s.duration += seconds;
}

int KillTweensOf(const Entity& target, bool complete) {
    // Searches the current World only; tweens of other Worlds are not touched.
    return TweenSystem::Current().KillTweensOf(target, complete);
}

}  // namespace engine
