/*
 * Maps named presets to a timed pulse through Short or a plain vibration through Plain, both
 * silent while tapticOn is false. ShockPhone and ShockPhoneTime ignore that switch.
 */
#include "publisher/TapticManager.h"

#include "publisher/Platform.h"

namespace Kz {

void TapticManager::ShockPhone() {
    Platform::ShockPhone();
}

void TapticManager::ShockPhoneTime(std::int64_t milliSeconds) {
    Platform::ShockPhoneTime(milliSeconds);
}

// Without the SDK's tool manager the timed presets do nothing, whereas Plain still reaches the
// device's own vibration.
void TapticManager::Short(std::int64_t milliSeconds) {
    if (tapticOn)
        Platform::ShockPhoneTime(milliSeconds);
}

void TapticManager::Plain() {
    if (tapticOn)
        Platform::ShockPhone();
}

void TapticManager::Warning() {
    Plain();
}
void TapticManager::Failure() {
    Plain();
}
void TapticManager::Success() {
    Plain();
}
void TapticManager::Light() {
    Short(15);
}
void TapticManager::LittleLight() {
    Short(10);
}
void TapticManager::Medium() {
    Short(50);
}
void TapticManager::Heavy() {
    Plain();
}
void TapticManager::Default() {
    Plain();
}
void TapticManager::Vibrate() {
    Plain();
}
void TapticManager::Selection() {
    Short(6);
}

}  // namespace Kz
