#pragma once
// Reading the SDK's reply texts: parts split at '#', records as JSON. A reply
// that does not read is logged and gives the record's defaults.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/JsonRead.h"

namespace Zg {

// The text cut at its first `count - 1` '#' into `count` parts (the last one
// keeps any further '#'); nullopt when it has fewer.
std::optional<std::vector<std::string>> SplitReply(std::string_view text, std::size_t count);

// Blank text gives the defaults silently; text that is not JSON, or not of
// the record's shape, is logged as `where` and gives the defaults.
template <class R>
R ReadReplyRecord(std::string_view where, const std::string& text) {
    R record{};
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return record;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Warning(std::string(where) + " : the reply is not JSON; using the defaults");
        return record;
    }
    const engine::JsonPlace place = engine::JsonPlace::Root(std::string(where));
    if (!engine::ReadJson(json, record))
        record = R{};
    return record;
}

}  // namespace Zg
