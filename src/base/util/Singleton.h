#pragma once
// Scene singleton: the first component of a type to be created becomes the
// instance and survives scene loads; a later duplicate destroys its whole
// object. Instance only searches, never creates.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Tavrel::Base {

template <class T>
class Singleton : public engine::Component {
  public:
    // The live instance, else a quiet search (inactive objects included);
    // null without one. For code that does without the singleton.
    static T* Find() {
        if (T* live = Stored().Get())
            return live;
        engine::World* world = engine::World::TryCurrent();
        return world != nullptr ? world->FindObjectOfType<T>(true) : nullptr;
    }

    // The live instance, or null (with an error log) when there is none.
    static T* Instance() {
        if (T* live = Stored().Get())
            return live;
        engine::World* world = engine::World::TryCurrent();
        if (world == nullptr) {
            engine::Log::Error("Can't find any instance of singleton");
            return nullptr;
        }
        const std::vector<T*> found = world->FindObjectsOfType<T>();
        if (found.empty()) {
            engine::Log::Error("Can't find any instance of singleton");
            return nullptr;
        }
        if (found.size() > 1) {
            engine::Log::Error("There are more than one instances of singleton: ");
            for (std::size_t i = 0; i < found.size(); ++i) {
                engine::Log::Error("Instance " + std::to_string(i + 1) +
                                   "  GameObject name: " + found[i]->gameObject().name());
            }
        }
        T* first = found.front();
        Stored() = engine::Ref<T>(first);
        world->DontDestroyOnLoad(&first->gameObject());
        return first;
    }

  protected:
    // Set-up of the surviving instance, once.
    virtual void OnAwake() {}

    void Awake() final {
        T* self = static_cast<T*>(this);
        engine::World& world = gameObject().world();
        if (Stored().Get() == nullptr) {
            Stored() = engine::Ref<T>(self);
            world.DontDestroyOnLoad(&gameObject());
        }
        if (Stored().Get() == self) {
            OnAwake();
        } else {
            world.Destroy(&gameObject());
        }
    }

  private:
    static engine::Ref<T>& Stored() {
        static engine::Ref<T> instance;
        return instance;
    }
};

}  // namespace Tavrel::Base
