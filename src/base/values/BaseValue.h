#pragma once
// A shared value asset: holds one value for the run and tells its subscribers
// every time the value is written, also when it is unchanged. Components read
// and write it instead of holding references to each other.
//
// Notification runs synchronously, in subscription order, on the list as it
// stood when it began; a handler whose target is gone is skipped. A subscriber
// may write the value again: that nested notification runs to its end first,
// and the rest of the outer one still gets the outer (older) value. Nothing
// guards against a subscriber that keeps rewriting what it is told.

#include <utility>

#include "engine/event/Event.h"
#include "engine/math/Types.h"

namespace Tavrel::Base {

namespace detail {
// What a value holds before its first write: T's value-initialised default,
// except that a quaternion starts as four zeros, not the identity.
template <class T>
struct InitialValue {
    static T Make() { return T{}; }
};
template <>
struct InitialValue<engine::Quaternion> {
    static engine::Quaternion Make() { return engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f); }
};
}  // namespace detail

// Held by std::shared_ptr and handed to every component that names it. Only
// subclasses are created (BoolValue, GameStateValue, ...).
template <class T>
class BaseValue {
  public:
    using ValueType = T;
    using HandlerType = engine::Handler<T>;

    BaseValue(const BaseValue&) = delete;
    BaseValue& operator=(const BaseValue&) = delete;
    virtual ~BaseValue() = default;

    const T& Value() const { return value_; }
    // Stores, marks the value as set, then notifies every subscriber with it.
    void SetValue(T newValue) {
        value_ = std::move(newValue);
        hasBeenSet_ = true;
        InvokeMoxelEvent();
    }
    // Stores and marks the value as set without telling anybody.
    void SetSilently(T newValue) {
        value_ = std::move(newValue);
        hasBeenSet_ = true;
    }
    bool HasBeenSet() const { return hasBeenSet_; }

    // The same handler added twice is called twice.
    void AddListener(HandlerType handler) { moxelEvent_.AddListener(std::move(handler)); }
    template <class C, class R>
    void AddListener(C* target, R (C::*method)(T)) {
        moxelEvent_.AddListener(target, method);
    }
    // Removes every subscription with the same target and method (a free
    // handler matches only its own copies); nothing when none matches.
    void RemoveListener(const HandlerType& handler) { moxelEvent_.RemoveListener(handler); }
    template <class C, class R>
    void RemoveListener(C* target, R (C::*method)(T)) {
        moxelEvent_.RemoveListener(target, method);
    }

  protected:
    BaseValue() = default;

  private:
    // The argument is a copy taken now, so a nested write does not change what
    // the rest of this notification receives.
    void InvokeMoxelEvent() { moxelEvent_.Invoke(value_); }

    T value_ = detail::InitialValue<T>::Make();
    bool hasBeenSet_ = false;
    engine::Event<T> moxelEvent_;
};

}  // namespace Tavrel::Base
