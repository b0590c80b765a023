#pragma once
// Reading one authored JSON file. A missing, unreadable or malformed file is
// one error line naming the file and what the game uses instead; the caller
// then builds its built-in fallback. Nothing throws.

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace content {

// The file's top-level object, or nullopt (with the error line) when it cannot
// be had. `fallback` says what the game uses instead, e.g. "the built-in house".
std::optional<nlohmann::json> ReadAssetFile(const std::filesystem::path& file,
                                            std::string_view fallback);

// A built-in document (fallback data kept in the code); it is always valid.
nlohmann::json BuiltInDocument(std::string_view text);

}  // namespace content
