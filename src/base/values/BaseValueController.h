#pragma once
// Writes a value asset from interface events wired in a scene (a toggle, a
// button), so that the write notifies like any other.

#include <memory>
#include <type_traits>
#include <utility>

#include "base/values/BaseValue.h"
#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/log/Log.h"

namespace Tavrel::Base {

template <class T, class D>
class BaseValueController : public engine::Component {
    static_assert(std::is_base_of_v<BaseValue<T>, D>, "D is a value asset of T");

  public:
    std::shared_ptr<D> value;  // authored: the asset this controller writes

    // The asset itself, not its value.
    const std::shared_ptr<D>& Value() const { return value; }

    // Writes the asset (and so notifies); without an asset, an error log.
    void SetValue(T newValue) {
        if (!value) {
            engine::Log::Error("Value controller on \"" + name() + "\" has no value asset");
            return;
        }
        value->SetValue(std::move(newValue));
    }

    // SetValue as a handler on this controller, for wiring an interface event
    // to it: a member pointer taken through a subclass names this class.
    engine::Handler<T> SetValueHandler() {
        return engine::Handler<T>(this, &BaseValueController::SetValue);
    }
};

}  // namespace Tavrel::Base
