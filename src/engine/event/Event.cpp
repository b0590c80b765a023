/*
 * Hands out ids from 1 up, leaving 0 for member handlers.
 */
#include "engine/event/Event.h"

namespace engine::detail {

std::uint64_t NextFreeHandlerId() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace engine::detail
