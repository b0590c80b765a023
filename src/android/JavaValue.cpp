/*
 * Converts bridge values to JSON by visiting whichever alternative the variant holds.
 */
#include "android/JavaValue.h"

#include <nlohmann/json.hpp>

namespace android {

nlohmann::json ToJson(const JavaValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using V = std::decay_t<decltype(v)>;
            // The empty alternative has no JSON conversion, so it is mapped to null by hand.
            if constexpr (std::is_same_v<V, std::monostate>)
                return nullptr;
            else
                return nlohmann::json(v);
        },
        value);
}

nlohmann::json ToJson(const JavaArgs& args) {
    // Starting from an explicit array makes empty arguments [] instead of null.
    nlohmann::json out = nlohmann::json::array();
    for (const JavaValue& arg : args)
        out.push_back(ToJson(arg));
    return out;
}

}  // namespace android
