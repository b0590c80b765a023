/*
 * Implements the Tween and Sequence handles, which hold an id and look the record up again at each
 * call. Once the record is gone, queries answer zero or false and changes do nothing, so a handle
 * may outlive its tween. Setters write to the record and return *this for chaining; those that
 * change timing or the start first ask CanSetUp, which can refuse. Rendering, killing and
 * rewinding are left to the TweenSystem that owns the id. A sequence is a record too, and its
 * children point to it by parent; since it drives them, a nested tween ignores Pause, Play,
 * Complete, Restart and Rewind.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/curve/AnimationCurve.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

// ---------------------------------------------------------------- state

bool Tween::IsActive() const {
    const TweenSystem::Record* r = TweenSystem::Find(id_);
    // A record that can still be found is not enough: the tween counts as inactive as soon as
    // TargetsAlive fails for it.
    return r != nullptr && TweenSystem::FromId(id_)->TargetsAlive(*r);
}

bool Tween::IsPlaying() const {
    const TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r == nullptr || r->complete)
        return false;
    // A nested tween plays while its sequence does.
    if (r->parent != detail::kNoParent) {
        TweenSystem* s = TweenSystem::FromId(id_);
        // parent is an index into records_, so the climb goes through the owning system. It ends
        // at the outermost sequence, whose flags decide for any depth of nesting.
        const TweenSystem::Record* up = r;
        while (up->parent != detail::kNoParent)
            up = &s->records_[up->parent];
        return up->playing && !up->complete;
    }
    return r->playing && IsActive();
}

bool Tween::IsComplete() const {
    const TweenSystem::Record* r = TweenSystem::Find(id_);
    return r != nullptr && r->complete;
}

bool Tween::IsNested() const {
    const TweenSystem::Record* r = TweenSystem::Find(id_);
    return r != nullptr && r->parent != detail::kNoParent;
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r == nullptr)
        return 0.0f;
    // position runs from the start of the delay, so the wait is taken off and reads as 0. With
    // delay 1, duration 2 and position 6, played is 5: that is the answer with loops, and fmod(5,
    // 2) = 1 without.
    const double played = std::max(0.0, r->position - r->delay);
    // A duration of 0 must not reach fmod, which would return NaN.
    if (includeLoops || !(r->duration > 0.0))
        return static_cast<float>(played);
    // At the very end fmod would wrap to 0, as with 6 seconds played in loops of 2, so a complete
    // tween reports a full loop instead.
    if (r->complete)
        return static_cast<float>(r->duration);
    return static_cast<float>(std::fmod(played, r->duration));
}

float Tween::Duration(bool includeLoops) const {
    const TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r == nullptr)
        return 0.0f;
    if (!includeLoops)
        return static_cast<float>(r->duration);
    // Tested before the product below, because SetLoops stores -1 for endless and the result would
    // be negative. The delay is not part of either answer.
    if (r->Infinite())
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(r->duration * r->loops);
}

float Tween::Delay() const {
    const TweenSystem::Record* r = TweenSystem::Find(id_);
    return r != nullptr ? static_cast<float>(r->delay) : 0.0f;
}

int Tween::Loops() const {
    const TweenSystem::Record* r = TweenSystem::Find(id_);
    return r != nullptr ? r->loops : 0;
}

int Tween::CompletedLoops() const {
    const TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r == nullptr)
        return 0;
    return TweenSystem::FromId(id_)->CompletedLoopsAt(*r, r->position);
}

// ---------------------------------------------------------------- set-up

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    // There is no CanSetUp check, so the ease can be swapped while the tween runs. The value may
    // then jump: halfway through, Linear gives 0.5 and InQuad 0.25.
    if (TweenSystem::Record* r = TweenSystem::Find(id_))
        r->ease = EaseSpec(ease, overshoot, period);
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    if (TweenSystem::Record* r = TweenSystem::Find(id_)) {
        // Calling an empty std::function throws, so it is turned away here and the earlier ease
        // stays.
        if (ease)
            r->ease = EaseSpec(std::move(ease));
        else
            Log::Warning("Tween ease: an empty function is ignored");
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenSystem::Record* r = TweenSystem::Find(id_)) {
        EaseSpec chosen(curve);
        // EaseSpec falls back to a named ease when the curve is unusable. IsNamed reveals that,
        // and the record then keeps the ease it had rather than taking the default.
        if (!chosen.IsNamed())
            r->ease = std::move(chosen);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    // A negative delay counts as none.
    if (r != nullptr && TweenSystem::FromId(id_)->CanSetUp(*r, "SetDelay"))
        r->delay = std::max(0.0, static_cast<double>(seconds));
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r != nullptr && TweenSystem::FromId(id_)->CanSetUp(*r, "SetLoops")) {
        // Any negative count becomes -1, endless, and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays
        // 3.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r != nullptr && TweenSystem::FromId(id_)->CanSetUp(*r, "SetRelative")) {
        if (r->startCaptured)
            Log::Warning(
                "Tween: SetRelative after From is ignored; From takes its own relative flag");
        else
            r->relative = relative;
    }
    return *this;
}

Tween& Tween::From(bool relative) {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r == nullptr || !TweenSystem::FromId(id_)->CanSetUp(*r, "From"))
        return *this;
    // The order matters: MakeFrom alters the driver, so it is reached only when there is a driver
    // and the start is still open. A second From finds startCaptured set and leaves the driver as
    // the first one made it.
    if (r->driver == nullptr || r->startCaptured || !r->driver->MakeFrom(relative)) {
        Log::Warning("Tween: From is not possible for this tween; it runs forwards");
        return *this;
    }
    r->startCaptured = true;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (TweenSystem::Record* r = TweenSystem::Find(id_))
        r->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenSystem::Record* r = TweenSystem::Find(id_))
        r->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(Ref<Entity> target) {
    if (TweenSystem::Record* r = TweenSystem::Find(id_))
        r->target = target;
    return *this;
}

Tween& Tween::SetLink(Ref<Entity> link) {
    if (TweenSystem::Record* r = TweenSystem::Find(id_))
        r->link = link;
    return *this;
}

// slot names the record member to fill, so the five On functions share one lookup. A slot holds a
// single callback; setting it again replaces the earlier one.
Tween& Tween::SetCallback(Callback detail::TweenRecord::*slot, Callback callback) {
    if (TweenSystem::Record* r = TweenSystem::Find(id_))
        r->*slot = std::move(callback);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    return SetCallback(&TweenSystem::Record::onStart, std::move(callback));
}

Tween& Tween::OnUpdate(Callback callback) {
    return SetCallback(&TweenSystem::Record::onUpdate, std::move(callback));
}

Tween& Tween::OnStepComplete(Callback callback) {
    return SetCallback(&TweenSystem::Record::onStepComplete, std::move(callback));
}

Tween& Tween::OnComplete(Callback callback) {
    return SetCallback(&TweenSystem::Record::onComplete, std::move(callback));
}

Tween& Tween::OnKill(Callback callback) {
    return SetCallback(&TweenSystem::Record::onKill, std::move(callback));
}

// ---------------------------------------------------------------- control

Tween& Tween::Pause() {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    // The sequence moves its children, so a nested tween's own flag is left alone; pause the
    // outermost sequence instead.
    if (r != nullptr && r->parent == detail::kNoParent)
        r->playing = false;
    return *this;
}

Tween& Tween::Play() {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r != nullptr && r->parent == detail::kNoParent)
        r->playing = true;
    return *this;
}

void Tween::Kill(bool complete) const {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r == nullptr)
        return;
    TweenSystem* s = TweenSystem::FromId(id_);
    // For a nested tween the complete flag has no effect, and it is killed where it stands.
    if (complete && r->parent == detail::kNoParent)
        s->CompleteAndKill(*r, false);
    s->Kill(*r, true);
}

void Tween::Complete() const {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r == nullptr || r->parent != detail::kNoParent)
        return;
    TweenSystem::FromId(id_)->CompleteAndKill(*r, true);
}

void Tween::Restart(bool includeDelay) const {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r == nullptr || r->parent != detail::kNoParent)
        return;
    // includeDelay decides whether the wait is served again. This works only while the record
    // exists, so a finished tween must have been kept, as with SetAutoKill(false).
    TweenSystem::FromId(id_)->Rewind(*r, includeDelay);
    r->playing = true;
}

void Tween::Rewind() const {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r == nullptr || r->parent != detail::kNoParent)
        return;
    TweenSystem::FromId(id_)->Rewind(*r, true);
    // Unlike Restart, the tween waits at its start, delay included, until Play is called.
    r->playing = false;
}

TweenDriver* Tween::DriverToChange() const {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r == nullptr)
        return nullptr;
    if (r->parent != detail::kNoParent || r->driver == nullptr) {
        Log::Warning("Tween: values of a sequence or a nested tween cannot be changed");
        return nullptr;
    }
    // The record keeps ownership, so use the pointer at once and do not store it.
    return r->driver.get();
}

void Tween::ValuesChanged(float duration, bool startKnown) const {
    TweenSystem::Record* r = TweenSystem::Find(id_);
    if (r == nullptr)
        return;
    // A negative duration keeps the present one, while 0 is a real value and is stored.
    if (duration >= 0.0f)
        r->duration = static_cast<double>(duration);
    // The flag is only ever raised here, so a start captured earlier stays known.
    if (startKnown)
        r->startCaptured = true;
    r->position = 0.0;
    r->complete = false;
    // Shows the new start at once instead of at the next step. With a delay the property is left
    // alone until the wait is over, and without a captured start there is nothing to draw from
    // yet.
    if (r->startCaptured && r->delay <= 0.0)
        TweenSystem::FromId(id_)->Render(*r, 0, 0.0);
}

void Tween::WarnValueType() const {
    Log::Warning("Tween: ChangeValues with a value type the tween does not move; nothing changed");
}

WaitUntil Tween::AwaitCompletion() const {
    // The handle is copied, as the one this was called on may be a temporary that is gone before
    // the wait ends. A kill ends the wait as well as completion does; an endless tween ends it
    // only by becoming inactive.
    const Tween self = *this;
    return WaitUntil{[self] { return !self.IsActive() || self.IsComplete(); }};
}

// ---------------------------------------------------------------- sequences

Sequence Sequence::Create() {
    return TweenSystem::Current().CreateSequence();
}

void Sequence::Add(const Tween& tween, Place place, double seconds) {
    TweenSystem::Record* s = TweenSystem::Find(id_);
    if (s == nullptr || !s->isSequence)
        return;
    TweenSystem* system = TweenSystem::FromId(id_);
    TweenSystem::Record* c = TweenSystem::Find(tween.Id());
    // Children are linked by index into records_, so a tween of another system cannot be nested;
    // it is treated like one that no longer exists.
    if (c != nullptr && TweenSystem::FromId(tween.Id()) != system)
        c = nullptr;
    if (!system->CanAdd(*s, c) || c == nullptr)
        return;
    switch (place) {
        case Place::End:
            system->AddChild(*s, *c, s->duration);
            break;
        case Place::LastInsert:
            system->AddChild(*s, *c, s->lastInsertAt);
            break;
        case Place::At:
            system->AddChild(*s, *c, seconds);
            break;
        case Place::Start:
            // Settled before FullDuration is read, because an endless tween has no finite length
            // to shift the others by.
            if (c->Infinite()) {
                Log::Warning("Sequence: a nested tween cannot loop for ever; it loops once");
                c->loops = 1;
            }
            // Room is made first; adding first would shift the new child too. Prepending 1.5
            // seconds moves children at 0 and 2 to 1.5 and 3.5.
            system->Shift(*s, c->FullDuration());
            system->AddChild(*s, *c, 0.0);
            break;
    }
}

Sequence& Sequence::Append(const Tween& tween) {
    Add(tween, Place::End, 0.0);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Add(tween, Place::LastInsert, 0.0);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    Add(tween, Place::At, static_cast<double>(seconds));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    Add(tween, Place::Start, 0.0);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenSystem::Record* s = TweenSystem::Find(id_);
    if (s == nullptr || !s->isSequence || !TweenSystem::FromId(id_)->CanAdd(*s, nullptr))
        return *this;
    // Must be taken before duration grows. After 2 seconds of content, an interval of 1 leaves
    // lastInsertAt at 2 and duration at 3, so Join starts at 2, beside the gap, and Append at 3,
    // after it.
    s->lastInsertAt = s->duration;
    s->duration += std::max(0.0, static_cast<double>(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenSystem::Record* s = TweenSystem::Find(id_);
    if (s == nullptr || !s->isSequence || !TweenSystem::FromId(id_)->CanAdd(*s, nullptr))
        return *this;
    TweenSystem::FromId(id_)->Shift(*s, std::max(0.0, static_cast<double>(seconds)));
    // A Join that follows starts at 0, together with the new gap.
    s->lastInsertAt = 0.0;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    TweenSystem::Record* s = TweenSystem::Find(id_);
    if (s == nullptr || !s->isSequence || !callback ||
        !TweenSystem::FromId(id_)->CanAdd(*s, nullptr))
        return *this;
    TweenSystem::FromId(id_)->AddCallback(*s, std::move(callback), s->duration);
    return *this;
}

Sequence& Sequence::PrependCallback(Callback callback) {
    // Nothing is shifted, unlike Prepend: the callback shares time 0 with whatever already starts
    // there.
    return InsertCallback(0.0f, std::move(callback));
}

Sequence& Sequence::InsertCallback(float seconds, Callback callback) {
    TweenSystem::Record* s = TweenSystem::Find(id_);
    if (s == nullptr || !s->isSequence || !callback ||
        !TweenSystem::FromId(id_)->CanAdd(*s, nullptr))
        return *this;
    TweenSystem::FromId(id_)->AddCallback(*s, std::move(callback), static_cast<double>(seconds));
    return *this;
}

}  // namespace engine
