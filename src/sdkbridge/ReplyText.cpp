#include "sdkbridge/ReplyText.h"

namespace Zg {

std::optional<std::vector<std::string>> SplitReply(std::string_view text, std::size_t count) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() + 1 < count) {
        const auto hash = text.find('#', start);
        if (hash == std::string_view::npos)
            return std::nullopt;
        parts.emplace_back(text.substr(start, hash - start));
        start = hash + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

}  // namespace Zg
