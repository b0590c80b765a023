/*
 * Turns a colour property into a float tween of its alpha; each write reads the colour afresh, so
 * red, green and blue changed meanwhile survive.
 */
#include "engine/tween/PropertyTweens.h"

namespace engine {

Tween TweenFade(std::function<Color()> getter, std::function<void(const Color&)> setter,
                float alpha, float duration, Ref<Entity> target) {
    auto get = [getter] { return getter().a; };
    auto set = [getter, setter = std::move(setter)](const float& a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return TweenTo<float>(std::move(get), std::move(set), alpha, duration, target);
}

}  // namespace engine
