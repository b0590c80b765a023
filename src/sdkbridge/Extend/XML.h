#pragma once
// XML documents of the bridge, cached by file path, with nodes looked up by a
// '/'-separated path below the root element and read as text or numbers.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/xml/Xml.h"

namespace Zg::Extend {

class XML {
  public:
    XML() = delete;

    // The document's root, read once per path; null (logged) when it is
    // missing or not XML. Valid until Clear.
    static const engine::XmlElement* Load(const std::filesystem::path& file);
    // The element at `nodePath` below the root ("a/b/c"), else null.
    static const engine::XmlElement* Node(const std::filesystem::path& file,
                                          std::string_view nodePath);
    static std::string GetText(const std::filesystem::path& file, std::string_view nodePath);
    static int GetInt(const std::filesystem::path& file, std::string_view nodePath,
                      int fallback = 0);
    static float GetFloat(const std::filesystem::path& file, std::string_view nodePath,
                          float fallback = 0.0f);
    static void Clear() { Cache().clear(); }

  private:
    static std::map<std::filesystem::path, std::optional<engine::XmlElement>>& Cache();
};

}  // namespace Zg::Extend
