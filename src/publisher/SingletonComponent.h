#pragma once
// The publisher layer's singleton component. The first use of `inst` makes
// an object named after the type ("Kz.GameCtrl") that is kept across scene
// loads; a copy placed in a scene becomes the instance when it wakes first,
// and every later copy is destroyed with its whole object.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/KeptRef.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Kz {

template <class T>
class SingletonComponent : public engine::Component {
  public:
    // The instance, made when there is none. Valid for this call only.
    static T* inst() {
        if (T* live = _inst.Get())
            return live;
        engine::World& world = engine::World::Current();
        engine::Object* host = world.CreateObject(T::kObjectName);
        T* made = host->AddComponent<T>();
        if (_inst.Get() == nullptr)
            _inst.Set(made);
        world.DontDestroyOnLoad(host);
        return _inst.Get();
    }
    // Whether an instance lives now (without making one).
    static bool HasInstance() { return _inst.Get() != nullptr; }

  protected:
    void Awake() override {
        engine::World& world = gameObject().world();
        if (_inst.Get() == nullptr) {
            _inst.Set(static_cast<T*>(this));
            world.DontDestroyOnLoad(&gameObject());
        }
        T* const kept = _inst.Get();
        for (T* other : world.FindObjectsOfType<T>()) {
            if (other != kept && !other->gameObject().IsDestroying())
                world.Destroy(&other->gameObject());
        }
        if (static_cast<T*>(this) != kept && !gameObject().IsDestroying())
            world.Destroy(&gameObject());
    }
    void OnDestroy() override {
        if (_inst.Get() == static_cast<T*>(this))
            _inst.Reset();
    }

  private:
    static inline engine::KeptRef<T> _inst;
};

}  // namespace Kz
