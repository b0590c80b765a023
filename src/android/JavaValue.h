#pragma once
// A value crossing to or from the Java side: nothing, a bool, an int, a long,
// a string, or a string-to-string hash map.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace android {

using JavaMap = std::map<std::string, std::string>;
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, std::string, JavaMap>;
using JavaArgs = std::vector<JavaValue>;

// The value as JSON (null, true, 3, "text", {"k": "v"}), for call records.
nlohmann::json ToJson(const JavaValue& value);
nlohmann::json ToJson(const JavaArgs& args);

}  // namespace android
