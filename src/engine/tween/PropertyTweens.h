#pragma once
// Tweens of any property through a getter and a setter, of a colour's alpha,
// and of a plain value handed to a callback. They live in the current World.
//
//   engine::TweenTo<float>([this] { return drag; }, [this](float v) { drag = v; }, 7.0f, 0.34f,
//                          this).SetEase(engine::Ease::InCubic);
//
// Pass the object or component whose state the setter writes as `target`:
// destroying it kills the tween quietly, and KillTweensOf finds the tween by it.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

template <class T>
concept TweenableValue =
    std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

// The property from its current value to `end` over `duration` seconds.
// Quaternions travel by spherical interpolation, the short way.
template <TweenableValue T>
Tween TweenTo(std::type_identity_t<std::function<T()>> getter,
              std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
              float duration, Ref<Entity> target = {}) {
    return TweenSystem::Current().Create(
        std::make_unique<PropertyDriver<T>>(std::move(getter), std::move(setter), end), duration,
        target);
}

// Only the alpha of a colour property, to `alpha`.
Tween TweenFade(std::function<Color()> getter, std::function<void(const Color&)> setter,
                float alpha, float duration, Ref<Entity> target = {});

// A value from `from` to `to`, handed to `onValue` at every step. Nothing is
// read back, so the value does not drift when other code changes what
// onValue writes.
template <TweenableValue T>
Tween TweenValue(const T& from, const T& to, float duration,
                 std::type_identity_t<std::function<void(const T&)>> onValue,
                 Ref<Entity> target = {}) {
    auto value = std::make_shared<T>(from);
    return TweenTo<T>([value] { return *value; },
                      [value, onValue = std::move(onValue)](const T& v) {
                          *value = v;
                          if (onValue)
                              onValue(v);
                      },
                      to, duration, target);
}

}  // namespace engine
