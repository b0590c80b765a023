#pragma once
// The four directions of a box side's edge, and which pairs face each other.

namespace Tavrel::Base {

enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

namespace DirectionHelper {

// True exactly for Up with Down and Left with Right, in either order.
constexpr bool IsOpposite(Direction dir1, Direction dir2) {
    switch (dir1) {
        case Direction::Up:
            return dir2 == Direction::Down;
        case Direction::Down:
            return dir2 == Direction::Up;
        case Direction::Left:
            return dir2 == Direction::Right;
        case Direction::Right:
            return dir2 == Direction::Left;
    }
    return false;
}

}  // namespace DirectionHelper

}  // namespace Tavrel::Base
