#include "sdkbridge/Extend/Sys.h"

namespace Zg::Extend {

engine::Transform* Sys::FindChild(engine::Transform* trans, std::string_view goName) {
    if (trans == nullptr)
        return nullptr;
    for (engine::Transform* child : trans->children()) {
        if (child->gameObject().name() == goName)
            return child;
    }
    for (engine::Transform* child : trans->children()) {
        if (engine::Transform* found = FindChild(child, goName))
            return found;
    }
    return nullptr;
}

}  // namespace Zg::Extend
