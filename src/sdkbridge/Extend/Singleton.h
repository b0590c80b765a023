#pragma once
// The bridge's plain singleton: made on first use through its non-public
// constructor, under a lock, and set up once by OnSingletonInit.

#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/log/Log.h"

namespace Zg::Extend {

class ISingleton {
  public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

struct SingletonCreator {
    // T keeps its constructor non-public and befriends SingletonCreator.
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        std::unique_ptr<T> made(new T());
        made->OnSingletonInit();
        return made;
    }
};

template <class T>
class Singleton : public ISingleton {
  public:
    static T& Instance() {
        const std::lock_guard<std::mutex> lock(mLock);
        if (!mInstance) {
            mInstance = SingletonCreator::CreateSingleton<T>();
            engine::Log::Info("new Instance()");
        }
        return *mInstance;
    }
    // Drops the instance; the next Instance makes a new one. Nothing of this
    // object may be used after it.
    virtual void Dispose() { Reset(); }
    static void Reset() {
        const std::lock_guard<std::mutex> lock(mLock);
        mInstance.reset();
    }
    // Singletons are set up by OnSingletonInit, never through this.
    void init() { throw std::logic_error("Singleton::init is not implemented"); }
    void OnSingletonInit() override {}

  protected:
    Singleton() = default;

  private:
    static inline std::unique_ptr<T> mInstance;
    static inline std::mutex mLock;
};

}  // namespace Zg::Extend
