/*
 * Loads a JSON object from disk and turns each kind of failure into one logged error and an empty
 * result. The checks run from cheap to specific: regular file, readable stream, valid JSON, object
 * at the top.
 */
#include "content/AssetFile.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace content {

namespace {

void Fail(const std::filesystem::path& file, const std::string& why, std::string_view fallback) {
    engine::Log::Error("Asset file " + file.string() + " " + why + "; using " +
                       std::string(fallback));
}

}  // namespace

std::optional<nlohmann::json> ReadAssetFile(const std::filesystem::path& file,
                                            std::string_view fallback) {
    std::error_code error;
    // The error_code overload reports trouble by returning false instead of throwing; a directory
    // also counts as missing.
    if (!std::filesystem::is_regular_file(file, error)) {
        Fail(file, "is missing", fallback);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(file, "cannot be opened", fallback);
        return std::nullopt;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        Fail(file, std::string("is not valid JSON (") + e.what() + ")", fallback);
        return std::nullopt;
    }
    if (!document.is_object()) {
        Fail(file, std::string("holds ") + document.type_name() + " where an object belongs",
             fallback);
        return std::nullopt;
    }
    return document;
}

nlohmann::json BuiltInDocument(std::string_view text) {
    // A parse error is not caught here, so the text must be valid JSON.
    return nlohmann::json::parse(text);
}

}  // namespace content
