#include "sdkbridge/CoreRecords.h"

namespace Zg {

UpdateInfo::UpdateFlags UpdateInfo::UpdateFlag() const {
    if (flag == "1")
        return UpdateFlags::Force;
    if (flag == "2")
        return UpdateFlags::Optional;
    return UpdateFlags::None;
}

std::string UpdateInfo::ToString() const {
    return nlohmann::json(*this).dump();
}

std::string GameSystemShareInfo::ToString() const {
    return nlohmann::json(*this).dump();
}

std::string GameClubStyle::ToString() const {
    return nlohmann::json(*this).dump();
}

std::string GameClubBase::ToString() const {
    return nlohmann::json(*this).dump();
}

std::string GameClubText::ToString() const {
    return nlohmann::json(*this).dump();
}

std::string GameClubImage::ToString() const {
    return nlohmann::json(*this).dump();
}

}  // namespace Zg
