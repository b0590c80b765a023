#pragma once
// The cast behind every component lookup. dynamic_cast walks the class tree
// comparing type names, and a scene asks the same few questions of the same
// few hundred types every frame, so the answer is remembered per concrete
// type: "not a T", or where the T sits inside it.

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine::detail {

template <class T>
T* ComponentCast(Component* c) {
    if (c == nullptr)
        return nullptr;
    constexpr std::ptrdiff_t kNotT = -1;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> answers;
    const std::type_info* type = &typeid(*c);
    auto it = answers.find(type);
    if (it == answers.end()) {
        T* t = dynamic_cast<T*>(c);
        const std::ptrdiff_t offset =
            t == nullptr ? kNotT
                         : reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c);
        it = answers.emplace(type, offset).first;
    }
    if (it->second == kNotT)
        return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
}

}  // namespace engine::detail
