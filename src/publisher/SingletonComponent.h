#pragma once
// The publisher layer's singleton: the first use creates its own object, kept
// across scene loads for the whole run.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Kz {

template <class T>
class SingletonComponent : public engine::Component {
  public:
    static T* inst() {
        if (T* live = Stored().Get())
            return live;
        engine::World& world = engine::World::Current();
        if (T* existing = world.FindObjectOfType<T>()) {
            Stored() = engine::Ref<T>(existing);
            return existing;
        }
        engine::Object* host = world.CreateObject(T::kObjectName);
        world.DontDestroyOnLoad(host);
        T* created = host->AddComponent<T>();
        Stored() = engine::Ref<T>(created);
        return created;
    }

  protected:
    void Awake() override {
        if (Stored().Get() == nullptr)
            Stored() = engine::Ref<T>(static_cast<T*>(this));
    }
    void OnDestroy() override {
        if (Stored().Get() == static_cast<T*>(this))
            Stored().Reset();
    }

  private:
    static engine::Ref<T>& Stored() {
        static engine::Ref<T> instance;
        return instance;
    }
};

}  // namespace Kz
