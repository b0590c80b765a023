#pragma once
// Forward declarations of engine/tween.

#include <cstdint>

namespace engine {

class Tween;
class Sequence;
class TweenSystem;
class TweenDriver;
class EaseSpec;
enum class Ease;
enum class LoopType;
enum class RotateMode;

namespace detail {
struct TweenRecord;
}

// Names a tween in one World's tween system; 0 in every field is no tween.
struct TweenId {
    std::uint32_t system = 0;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

}  // namespace engine
