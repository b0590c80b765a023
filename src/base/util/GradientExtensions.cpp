/*
 * Mirrors a gradient in time by rebuilding both key lists back to front, so keys in ascending time
 * order stay ascending: times 0, 0.25, 1 become 0, 0.75, 1.
 */
#include "base/util/GradientExtensions.h"

#include <vector>

namespace Tavrel::Base::GradientExtensions {

namespace {
template <class Key>
std::vector<Key> Reversed(const std::vector<Key>& keys) {
    std::vector<Key> out(keys.rbegin(), keys.rend());
    for (Key& key : out)
        key.time = 1.0f - key.time;
    return out;
}
}  // namespace

engine::Gradient Reverse(const engine::Gradient& gradient) {
    return engine::Gradient(Reversed(gradient.colorKeys()), Reversed(gradient.alphaKeys()),
                            gradient.mode);
}

}  // namespace Tavrel::Base::GradientExtensions
