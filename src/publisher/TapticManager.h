#pragma once
// Vibration presets of the publisher layer, through the platform facade.

#include <cstdint>

#include "publisher/SingletonComponent.h"

namespace Kz {

class TapticManager : public SingletonComponent<TapticManager> {
  public:
    static constexpr const char* kObjectName = "Kz.TapticManager";

    static inline bool use = true;       // nothing reads it
    static inline bool tapticOn = true;  // the presets act only while set

    static void ShockPhone();
    static void ShockPhoneTime(std::int64_t milliSeconds);
    static void Warning();
    static void Failure();
    static void Success();
    static void Light();
    static void LittleLight();
    static void Medium();
    static void Heavy();
    static void Default();
    static void Vibrate();
    static void Selection();

  private:
    static void Short(std::int64_t milliSeconds);
    static void Plain();
};

}  // namespace Kz
