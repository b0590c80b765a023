#pragma once
// Base of the bridge's service managers: one component per service on a kept
// object named after its class ("CoreManager"), made on first use, with the
// platform implementation chosen by name. Once the manager's object has been
// destroyed (the app quits) nothing makes it again in that World.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/KeptRef.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "sdkbridge/Extend/AssemblyCreate.h"

namespace Zg::Extend {

// What every manager offers its first user: setting itself up.
template <class T>
class SingletonInterface {
  public:
    virtual ~SingletonInterface() = default;
    virtual void init() = 0;
};

template <class T, class V>
class ManagerSingleton : public engine::Component, public SingletonInterface<T> {
  public:
    // The manager, made when there is none; null after it was destroyed in
    // this World. Valid for this call only (keep a Ref).
    static T* Instance() {
        if (Quitting())
            return nullptr;
        if (T* live = mInstance.Get())
            return live;
        engine::World& world = engine::World::Current();
        const std::vector<T*> found = world.FindObjectsOfType<T>();
        if (found.size() > 1)
            engine::Log::Error("More than 1!");
        if (!found.empty()) {
            mInstance.Set(found.front());
            return found.front();
        }
        const std::string name = T::kObjectName;
        engine::Log::Info("Instance Name: " + name);
        engine::Object* host = world.Find(name, true);
        if (host == nullptr)
            host = world.CreateObject(name);
        T* made = host->AddComponent<T>();
        mInstance.Set(made);
        std::string tag = name;
        if (const auto at = tag.find("Manager"); at != std::string::npos)
            tag.erase(at, std::string_view("Manager").size());
        made->mTag = tag;
        AssemblyCreate(*made, made->mTag, made->mInterface);
        made->init();
        world.DontDestroyOnLoad(host);
        return made;
    }

    const std::string& Tag() const { return mTag; }
    // The platform implementation; null only before init.
    V* Interface() const { return mInterface.get(); }

  protected:
    // Makes the Android class when the name gave none, then sets it up.
    template <class Android>
    void InitInterface() {
        if (!mInterface) {
            mInterface = std::make_unique<Android>();
        }
        mInterface->init();
    }

    void OnDestroy() override {
        if (mInstance.Get() != static_cast<T*>(this) && mInstance.Get() != nullptr)
            return;
        engine::Log::Info(std::string(T::kObjectName) + " is destroyed; no more requests");
        quittingWorld_ = engine::World::Current().serial();
        mInstance.Reset();
        OnManagerDestroyed();
    }
    // Runs when the manager's object is destroyed.
    virtual void OnManagerDestroyed() {}

    std::string mTag;
    std::unique_ptr<V> mInterface;

  private:
    // The quitting flag holds for the World it was set in only.
    static bool Quitting() {
        const engine::World* world = engine::World::TryCurrent();
        return world != nullptr && quittingWorld_ != 0 && world->serial() == quittingWorld_;
    }

    static inline engine::KeptRef<T> mInstance;
    static inline std::uint64_t quittingWorld_ = 0;
};

}  // namespace Zg::Extend
