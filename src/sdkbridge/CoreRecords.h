#pragma once
// The records the core service reads from the SDK's replies (JSON, their
// field names the keys; missing fields keep their defaults) and the few it
// would send.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zg {

struct UpdateInfo {
    enum class UpdateFlags { None = 0, Force = 1, Optional = 2 };
    std::string server, progressType, flag, downurl, domain, resultCode, notifyIcon, version, tips;

    const std::string& GetServer() const { return server; }
    const std::string& GetProgressType() const { return progressType; }
    const std::string& GetFlag() const { return flag; }
    const std::string& GetDownurl() const { return downurl; }
    const std::string& GetDomain() const { return domain; }
    const std::string& GetResultCode() const { return resultCode; }
    const std::string& GetNotifyIcon() const { return notifyIcon; }
    const std::string& GetVersion() const { return version; }
    const std::string& GetTips() const { return tips; }
    // The flag as a number; None for anything else.
    UpdateFlags UpdateFlag() const;
    bool CanUpdate() const { return UpdateFlag() != UpdateFlags::None; }
    std::string ToString() const;
};

struct GameConfig {
    std::string ostrane_ad_flag, config, cash, late_config, level_config;
};

struct PushListItem {
    std::string gameIntroduce, pushAppID, extraData, openPath, icon, gameStar, plist, gameName,
        param, pushImage, extra, id, open, placement;
};

struct PushConfig {
    GameConfig gameConfig;
    std::string projectStatus, plaqueRate, projectVer;
    std::vector<PushListItem> splashList, moregameList, plaquetimesList, fungameList, moregroupList,
        hotgameList, bannerList, plaqueList, iconList, topList, grouppageList, bottomList,
        videoList;
};

struct PermissionItem {
    std::string permission;
    int grantResult = 0;
};

struct Permission {
    int requestCode = 0;
    int status = 0;  // 0: granted
    std::vector<PermissionItem> list;
};

struct Location {
    std::string city, country_code, country_name, latitude, longitude, province;
};

struct LocationInfo {
    std::string ip;
    Location location;
};

struct GameSystemShareInfo {
    std::string sharePos, shareLoginId, imageUrl, title, imageUrlId, shareGiftInfo;
    std::string ToString() const;
};

struct PrivacyConfig {
    std::string company, title, headerBgColor;
    bool isShowHeader = false;
};

struct GameClubStyle {
    int left = 0, top = 0, width = 0, height = 0, borderWidth = 0, borderRadius = 0, fontSize = 0,
        lineHeight = 0;
    std::string backgroundColor, borderColor, color, textAlign;
    std::string ToString() const;
};

struct GameClubBase {
    GameClubStyle style;
    std::string ToString() const;
};

struct GameClubText {
    GameClubStyle style;
    std::string type, text;
    std::string ToString() const;
};

struct GameClubImage {
    GameClubStyle style;
    std::string type, image, icon;
    std::string ToString() const;
};

enum class AccountType { Travel = 0, WeChat = 1, QQ = 2, Email = 3, Phone = 4, Mini = 5 };
enum class SurveyResState { UnLoad = 0, Loading = 1, Loaded = 2, LoadFail = 3 };
enum class SceneType { Material = 1, Comment = 2, Forum = 3, SocialLog = 4 };

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdateInfo, server, progressType, flag, downurl,
                                                domain, resultCode, notifyIcon, version, tips)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameConfig, ostrane_ad_flag, config, cash,
                                                late_config, level_config)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PushListItem, gameIntroduce, pushAppID, extraData,
                                                openPath, icon, gameStar, plist, gameName, param,
                                                pushImage, extra, id, open, placement)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PushConfig, gameConfig, projectStatus, plaqueRate,
                                                projectVer, splashList, moregameList,
                                                plaquetimesList, fungameList, moregroupList,
                                                hotgameList, bannerList, plaqueList, iconList,
                                                topList, grouppageList, bottomList, videoList)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PermissionItem, permission, grantResult)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Permission, requestCode, status, list)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Location, city, country_code, country_name,
                                                latitude, longitude, province)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocationInfo, ip, location)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameSystemShareInfo, sharePos, shareLoginId,
                                                imageUrl, title, imageUrlId, shareGiftInfo)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PrivacyConfig, company, title, headerBgColor,
                                                isShowHeader)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameClubStyle, left, top, width, height,
                                                borderWidth, borderRadius, fontSize, lineHeight,
                                                backgroundColor, borderColor, color, textAlign)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameClubBase, style)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameClubText, style, type, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameClubImage, style, type, image, icon)

}  // namespace Zg
