#include "engine/web/Request.h"

#include <algorithm>
#include <cctype>

namespace engine::web {

namespace {
bool SameWithoutCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::optional<std::string> Request::Header(std::string_view name) const {
    for (const auto& [key, value] : response_.headers) {
        if (SameWithoutCase(key, name))
            return value;
    }
    return std::nullopt;
}

void Request::Finish(Response response) {
    if (done_)
        return;
    response_ = std::move(response);
    done_ = true;
}

}  // namespace engine::web
