#pragma once
// Scene side of a value asset: while enabled, re-raises every notification of
// `value` through `onValueChanged`, which the scene wires. Enabling does not
// replay the current value; the first call comes with the next write.

#include <memory>
#include <string>
#include <type_traits>

#include "base/values/BaseValue.h"
#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/log/Log.h"

namespace Tavrel::Base {

template <class T, class D>
class BaseValueListener : public engine::Component {
    static_assert(std::is_base_of_v<BaseValue<T>, D>, "D is a value asset of T");

  public:
    BaseValueListener() = default;
    // A copy keeps the authored fields; it subscribes on its own enable.
    BaseValueListener(const BaseValueListener& other)
        : Component(other), value(other.value), onValueChanged(other.onValueChanged) {}

    std::shared_ptr<D> value;         // authored; may be left empty
    engine::Event<T> onValueChanged;  // authored: the scene's handlers

    // Raises onValueChanged with what the asset sent.
    void OnValueChanged(T newValue) { onValueChanged.Invoke(std::move(newValue)); }

    // The asset's current value; without an asset, an error log and T's default.
    T CurrentValue() const {
        if (!value) {
            engine::Log::Error("Value listener on \"" + name() + "\" has no value asset");
            return detail::InitialValue<T>::Make();
        }
        return value->Value();
    }

  protected:
    void OnEnable() override {
        if (!value)
            return;
        subscribed_ = value;
        subscribed_->AddListener(this, &BaseValueListener::OnValueChanged);
    }

    // Leaves the asset it subscribed to, even if `value` was changed meanwhile,
    // so a disabled listener never hears a notification.
    void OnDisable() override {
        if (!subscribed_)
            return;
        subscribed_->RemoveListener(this, &BaseValueListener::OnValueChanged);
        subscribed_.reset();
    }

  private:
    std::shared_ptr<D> subscribed_;
};

}  // namespace Tavrel::Base
