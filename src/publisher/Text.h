#pragma once
// Blank and trimmed text as the publisher layer reads its inputs: white space
// is blanks, tabs and line ends.

#include <string>
#include <string_view>

namespace Kz {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

inline bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

inline std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

}  // namespace Kz
