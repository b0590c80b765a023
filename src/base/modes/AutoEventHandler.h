#pragma once
// A parameterless event and a handler subscribed to it, remembered by a mode
// so that leaving the mode unsubscribes it.

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace Tavrel::Base {

// Where an event lives: a member of a live entity (checked by handle), or an
// event that outlives every mode (an asset's).
class EventSource {
  public:
    EventSource() = default;
    EventSource(engine::Entity* owner, engine::Event<>* event) : owner_(owner), event_(event) {}
    explicit EventSource(engine::Event<>* event) : event_(event), owned_(false) {}

    // Null once the owning entity is gone.
    engine::Event<>* Get() const {
        if (owned_ && owner_.Get() == nullptr)
            return nullptr;
        return event_;
    }
    friend bool operator==(const EventSource& a, const EventSource& b) {
        return a.event_ == b.event_;
    }

  private:
    engine::Ref<engine::Entity> owner_;
    engine::Event<>* event_ = nullptr;
    bool owned_ = true;
};

struct AutoEventHandler {
    EventSource moxelEvent;
    engine::Handler<> moxelAction;

    friend bool operator==(const AutoEventHandler& a, const AutoEventHandler& b) {
        return a.moxelEvent == b.moxelEvent && a.moxelAction == b.moxelAction;
    }
};

}  // namespace Tavrel::Base
