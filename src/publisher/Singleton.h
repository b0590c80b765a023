#pragma once
// The publisher's plain singleton: made once through T's parameterless
// constructor (which may be non-public when T befriends this class), under a
// lock so that two threads never make two.

#include <memory>
#include <mutex>

namespace Kz {

template <class T>
class Singleton {
  public:
    static T& inst() {
        const std::lock_guard<std::mutex> lock(SyncObject());
        if (!Stored())
            Stored().reset(new T());
        return *Stored();
    }

  protected:
    Singleton() = default;

  private:
    static std::unique_ptr<T>& Stored() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static std::mutex& SyncObject() {
        static std::mutex lock;
        return lock;
    }
};

}  // namespace Kz
