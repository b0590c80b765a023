#include "sdkbridge/platform/CoreAndroid.h"

#include "sdkbridge/AndroidBridge.h"
#include "sdkbridge/DicToMap.h"

namespace Zg {

std::string CoreAndroid::GetChannel() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getChannel", {})
        .value_or(CoreBase::GetChannel());
}

std::string CoreAndroid::GetCustomSwitch(const std::string& key) {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getCustomSwitch", {key})
        .value_or(CoreBase::GetCustomSwitch(key));
}

std::string CoreAndroid::GetPrjid() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getPrjid", {})
        .value_or(CoreBase::GetPrjid());
}

void CoreAndroid::OpenPrivacyPolicy() {
    AndroidBridge::Instance().CallFun("openPrivacyPolicy", {});
}

void CoreAndroid::OpenUserAgreementByWeb() {
    AndroidBridge::Instance().CallFun("openUserAgreementByWeb", {});
}

void CoreAndroid::GetSceneNameCallBack(const std::string& name) {
    AndroidBridge::Instance().CallFun("setSceneName", {name});
}

void CoreAndroid::ShowYXDebugDialog() {
    AndroidBridge::Instance().CallFun("showYXDebugDialog", {});
}

int CoreAndroid::GetAuthSwith() {
    return AndroidBridge::Instance()
        .CallFun<int>("authState", {})
        .value_or(CoreBase::GetAuthSwith());
}

void CoreAndroid::CancleNotification(int id) {
    AndroidBridge::Instance().CallFun("cancleNotification", {id});
}

void CoreAndroid::AuthCertify(const std::string& name, const std::string& cardId) {
    AndroidBridge::Instance().CallFun("certification", {name, cardId});
}

void CoreAndroid::CloseAccount() {
    AndroidBridge::Instance().CallFun("closeAccount", {});
}

void CoreAndroid::GameHolidays() {
    AndroidBridge::Instance().CallFun("gameHolidays", {});
}

void CoreAndroid::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, int accountType) {
    AndroidBridge::Instance().CallFun(
        "gameSystemBind", {loginId, accountId, verifyCode, accountHead, accountName, accountType});
}

void CoreAndroid::gameSystemLogin(const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold,
                                  int accountType, const android::JavaMap& itemList,
                                  const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead) {
    AndroidBridge::Instance().CallFun(
        "gameSystemLogin", {pwd, email, userName, lv, level, gold, accountType, DicToMap(itemList),
                            wxId, wxName, wxHead});
}

void CoreAndroid::gameSystemLogin(const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold,
                                  int accountType, const std::string& itemList,
                                  const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead, bool force) {
    AndroidBridge::Instance().CallFun(
        "gameSystemLogin", {pwd, email, userName, lv, level, gold, accountType, itemList, wxId,
                            wxName, wxHead, force});
}

void CoreAndroid::gameSystemQuery(const std::string& loginId, const std::string& pwd,
                                  const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType,
                                  const android::JavaMap& itemList, const std::string& wxId,
                                  const std::string& wxName, const std::string& wxHead) {
    AndroidBridge::Instance().CallFun("gameSystemQuery",
                                      {loginId, pwd, email, userName, lv, level, gold, accountType,
                                       DicToMap(itemList), wxId, wxName, wxHead});
}

void CoreAndroid::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const android::JavaMap& itemList, const std::string& goldLog,
                                   const std::string& toolLog) {
    AndroidBridge::Instance().CallFun(
        "gameSystemReport", {loginId, lv, level, gold, DicToMap(itemList), goldLog, toolLog});
}

void CoreAndroid::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const std::string& itemList, const std::string& goldLog,
                                   const std::string& toolLog) {
    AndroidBridge::Instance().CallFun("gameSystemReport",
                                      {loginId, lv, level, gold, itemList, goldLog, toolLog});
}

std::string CoreAndroid::GetAndroidId() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getAndroidId", {})
        .value_or(CoreBase::GetAndroidId());
}

std::string CoreAndroid::GetAppid() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getAppid", {})
        .value_or(CoreBase::GetAppid());
}

std::string CoreAndroid::GetAppkey() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getAppkey", {})
        .value_or(CoreBase::GetAppkey());
}

std::string CoreAndroid::GetAppName() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getAppName", {})
        .value_or(CoreBase::GetAppName());
}

std::string CoreAndroid::getAssetsFileData(const std::string& fileName) {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getAssetsFileData", {fileName})
        .value_or(CoreBase::getAssetsFileData(fileName));
}

bool CoreAndroid::GetAuditSwitch() {
    return AndroidBridge::Instance()
        .CallFun<bool>("getAuditSwitch", {})
        .value_or(CoreBase::GetAuditSwitch());
}

void CoreAndroid::GetBlackConfig(const std::string& userId) {
    AndroidBridge::Instance().CallFun("getBlackConfig", {userId});
}

std::string CoreAndroid::GetBuyChannel() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getBuyChannel", {})
        .value_or(CoreBase::GetBuyChannel());
}

std::string CoreAndroid::GetBuyUserId() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getBuyUserId", {})
        .value_or(CoreBase::GetBuyUserId());
}

std::string CoreAndroid::getConfigOstraneValue(const std::string& key) {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getConfigOstraneValue", {key})
        .value_or(CoreBase::getConfigOstraneValue(key));
}

std::string CoreAndroid::GetConfigValue(const std::string& key) {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getConfigValue", {key})
        .value_or(CoreBase::GetConfigValue(key));
}

std::string CoreAndroid::GetHxid() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getHxid", {})
        .value_or(CoreBase::GetHxid());
}

std::string CoreAndroid::GetImei() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getImei", {})
        .value_or(CoreBase::GetImei());
}

std::string CoreAndroid::GetImsi() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getImsi", {})
        .value_or(CoreBase::GetImsi());
}

bool CoreAndroid::GetIsHarmonyOs() {
    return AndroidBridge::Instance()
        .CallFun<bool>("getIsHarmonyOs", {})
        .value_or(CoreBase::GetIsHarmonyOs());
}

std::string CoreAndroid::GetLaunchOption() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getLaunchOption", {})
        .value_or(CoreBase::GetLaunchOption());
}

void CoreAndroid::GetLocationInfo() {
    AndroidBridge::Instance().CallFun("getLocationInfo", {});
}

std::string CoreAndroid::GetLsn() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getLsn", {})
        .value_or(CoreBase::GetLsn());
}

void CoreAndroid::GetMailConfig(const std::string& userId) {
    AndroidBridge::Instance().CallFun("getMailConfig", {userId});
}

int CoreAndroid::GetNetState() {
    return AndroidBridge::Instance()
        .CallFun<int>("getNetState", {})
        .value_or(CoreBase::GetNetState());
}

std::string CoreAndroid::GetOaid() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getOaid", {})
        .value_or(CoreBase::GetOaid());
}

std::string CoreAndroid::getOpenGLVersion() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getOpenGLVersion", {})
        .value_or(CoreBase::getOpenGLVersion());
}

std::string CoreAndroid::GetPackageName() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getPkgName", {})
        .value_or(CoreBase::GetPackageName());
}

int CoreAndroid::getQuestionResState() {
    return AndroidBridge::Instance()
        .CallFun<int>("getQuestionResState", {})
        .value_or(CoreBase::getQuestionResState());
}

void CoreAndroid::getQuestionWinConfig() {
    AndroidBridge::Instance().CallFun("getQuestionWinConfig", {});
}

void CoreAndroid::getReportUserData(const std::string& openId) {
    AndroidBridge::Instance().CallFun("getReportUserData", {openId});
}

int CoreAndroid::getSurveyResState() {
    return AndroidBridge::Instance()
        .CallFun<int>("getSurveyResState", {})
        .value_or(CoreBase::getSurveyResState());
}

void CoreAndroid::getSurveyVerForNet() {
    AndroidBridge::Instance().CallFun("getSurveyVerForNet", {});
}

void CoreAndroid::getSurveyWinConfig() {
    AndroidBridge::Instance().CallFun("getSurveyWinConfig", {});
}

std::string CoreAndroid::GetUpdateInfo() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getUpdateInfo", {})
        .value_or(CoreBase::GetUpdateInfo());
}

std::string CoreAndroid::GetUuid() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getUuid", {})
        .value_or(CoreBase::GetUuid());
}

void CoreAndroid::getVerForNet() {
    AndroidBridge::Instance().CallFun("getVerForNet", {});
}

std::string CoreAndroid::GetVerName() {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getVerName", {})
        .value_or(CoreBase::GetVerName());
}

bool CoreAndroid::GrantedPermission(const std::string& per) {
    return AndroidBridge::Instance()
        .CallFun<bool>("grantedPermission", {per})
        .value_or(CoreBase::GrantedPermission(per));
}

bool CoreAndroid::IdentityCardVerification(const std::string& cardId) {
    return AndroidBridge::Instance()
        .CallFun<bool>("identityCardVerification", {cardId})
        .value_or(CoreBase::IdentityCardVerification(cardId));
}

void CoreAndroid::InitGameConfig(int version) {
    AndroidBridge::Instance().CallFun("initGameConfig", {version});
}

bool CoreAndroid::IsExistModule(const std::string& moduleName) {
    return AndroidBridge::Instance()
        .CallFun<bool>("isExistModule", {moduleName})
        .value_or(CoreBase::IsExistModule(moduleName));
}

void CoreAndroid::NotifyNotification(int id, const std::string& body, std::int64_t fireDate,
                                     int unitInterval, const android::JavaMap& userinfo) {
    AndroidBridge::Instance().CallFun("notifyNotification",
                                      {id, body, fireDate, unitInterval, DicToMap(userinfo)});
}

void CoreAndroid::OpenActivityNotice() {
    AndroidBridge::Instance().CallFun("openActivityNotice", {});
}

void CoreAndroid::OpenActivityPage() {
    AndroidBridge::Instance().CallFun("openActivityPage", {});
}

void CoreAndroid::OpenActivityWeb(const std::string& url, const std::string& title) {
    AndroidBridge::Instance().CallFun("openActivityWeb", {url, title});
}

void CoreAndroid::OpenClientCenter(const std::string& title, const std::string& loginId) {
    AndroidBridge::Instance().CallFun("openClientCenter", {title, loginId});
}

void CoreAndroid::OpenDB() {
    AndroidBridge::Instance().CallFun("openDB", {});
}

int CoreAndroid::openDeepLink(const std::string& openUrl) {
    return AndroidBridge::Instance()
        .CallFun<int>("openDeepLink", {openUrl})
        .value_or(CoreBase::openDeepLink(openUrl));
}

void CoreAndroid::OpenDialogWeb(const std::string& url, const std::string& title) {
    AndroidBridge::Instance().CallFun("openDialogWeb", {url, title});
}

void CoreAndroid::OpenFeedback() {
    AndroidBridge::Instance().CallFun("openFeedback", {});
}

void CoreAndroid::OpenFeedback(const std::string& loginId) {
    AndroidBridge::Instance().CallFun("openFeedback", {loginId});
}

void CoreAndroid::OpenInnerUrl(const std::string& url) {
    AndroidBridge::Instance().CallFun("openInnerUrl", {url});
}

void CoreAndroid::OpenMarketPlus(const std::string& url, const std::string& param) {
    AndroidBridge::Instance().CallFun("openMarketPlus", {url, param});
}

bool CoreAndroid::OpenNotificationSettings() {
    return AndroidBridge::Instance()
        .CallFun<bool>("openNotificationSettings", {})
        .value_or(CoreBase::OpenNotificationSettings());
}

void CoreAndroid::openQuestionH5(const std::string& winId) {
    AndroidBridge::Instance().CallFun("openQuestionH5", {winId});
}

void CoreAndroid::OpenQuestionnaire(const std::string& url) {
    AndroidBridge::Instance().CallFun("openQuestionnaire", {url});
}

void CoreAndroid::OpenRank() {
    AndroidBridge::Instance().CallFun("openRank", {});
}

void CoreAndroid::openSurveyH5(const std::string& winId) {
    AndroidBridge::Instance().CallFun("openSurveyH5", {winId});
}

void CoreAndroid::OpenUrl(const std::string& url) {
    AndroidBridge::Instance().CallFun("openUrl", {url});
}

void CoreAndroid::OpenUserAgreement() {
    AndroidBridge::Instance().CallFun("openUserAgreement", {});
}

void CoreAndroid::OpenUserAgreementNoCompany() {
    AndroidBridge::Instance().CallFun("openUserAgreementNoCompany", {});
}

void CoreAndroid::OpenWebGLGame(const std::string& url) {
    AndroidBridge::Instance().CallFun("OpenWebGLGame", {url});
}

int CoreAndroid::openZfbDp() {
    return AndroidBridge::Instance().CallFun<int>("openZfbDp", {}).value_or(CoreBase::openZfbDp());
}

void CoreAndroid::PullLaunchAppList(const std::string& url) {
    AndroidBridge::Instance().CallFun("pullLaunchAppList", {url});
}

void CoreAndroid::ReportAbTestAction(const std::string& action) {
    AndroidBridge::Instance().CallFun("reportAbTestAction", {action});
}

void CoreAndroid::reportUserData(const std::string& openId, const std::string& json) {
    AndroidBridge::Instance().CallFun("reportUserData", {openId, json});
}

void CoreAndroid::RequestPermission(const std::string& per) {
    AndroidBridge::Instance().CallFun("requestPermissions", {per});
}

void CoreAndroid::SetLoginId(const std::string& accountId) {
    AndroidBridge::Instance().CallFun("setAccountId", {accountId});
}

void CoreAndroid::SetAuthForceClose(bool isForce) {
    AndroidBridge::Instance().CallFun("setAuthForceClose", {isForce});
}

void CoreAndroid::SetGameName(const std::string& gameName) {
    AndroidBridge::Instance().CallFun("setGameName", {gameName});
}

void CoreAndroid::setGameSystemUrl(const std::string& url, const std::string& version) {
    AndroidBridge::Instance().CallFun("setGameSystemUrl", {url, version});
}

void CoreAndroid::setIsShowLog(bool flag) {
    AndroidBridge::Instance().CallFun("setLogFlag", {flag});
}

void CoreAndroid::setNodeInfo(const std::string& nodeInfo) {
    AndroidBridge::Instance().CallFun("setNodeInfo", {nodeInfo});
}

void CoreAndroid::SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                                 int leftCoins) {
    AndroidBridge::Instance().CallFun("sumbitRankData",
                                      {userId, level, score, usedCoins, leftCoins});
}

std::string CoreAndroid::wordFilter(const std::string& sentence) {
    return AndroidBridge::Instance()
        .CallFun<std::string>("wordFilter", {sentence})
        .value_or(CoreBase::wordFilter(sentence));
}

void CoreAndroid::wordFilterUpdate() {
    AndroidBridge::Instance().CallFun("wordFilterUpdate", {});
}

}  // namespace Zg
