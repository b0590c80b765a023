#include "sdkbridge/Extend/XML.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace Zg::Extend {

std::map<std::filesystem::path, std::optional<engine::XmlElement>>& XML::Cache() {
    static std::map<std::filesystem::path, std::optional<engine::XmlElement>> cache;
    return cache;
}

const engine::XmlElement* XML::Load(const std::filesystem::path& file) {
    auto found = Cache().find(file);
    if (found == Cache().end()) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        std::optional<engine::XmlElement> root =
            in ? engine::ParseXml(text.str(), &error) : std::nullopt;
        if (!root) {
            engine::Log::Warning("XML " + file.string() + " does not read" +
                                 (error.empty() ? std::string() : " (" + error + ")"));
        }
        found = Cache().emplace(file, std::move(root)).first;
    }
    return found->second ? &*found->second : nullptr;
}

const engine::XmlElement* XML::Node(const std::filesystem::path& file, std::string_view nodePath) {
    const engine::XmlElement* at = Load(file);
    std::size_t start = 0;
    while (at != nullptr && start < nodePath.size()) {
        const auto slash = std::min(nodePath.find('/', start), nodePath.size());
        at = at->Child(nodePath.substr(start, slash - start));
        start = slash + 1;
    }
    return at;
}

std::string XML::GetText(const std::filesystem::path& file, std::string_view nodePath) {
    const engine::XmlElement* node = Node(file, nodePath);
    return node != nullptr ? node->text : std::string();
}

int XML::GetInt(const std::filesystem::path& file, std::string_view nodePath, int fallback) {
    const std::string text = GetText(file, nodePath);
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

float XML::GetFloat(const std::filesystem::path& file, std::string_view nodePath, float fallback) {
    const std::string text = GetText(file, nodePath);
    float value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace Zg::Extend
