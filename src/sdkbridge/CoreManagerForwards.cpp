// The core service's plain forwards: each request goes to the platform
// implementation as it is.

#include "sdkbridge/CoreManager.h"

namespace Zg {

std::string CoreManager::GetChannel() {
    return mInterface ? mInterface->GetChannel() : std::string{};
}

std::string CoreManager::GetCustomSwitch(const std::string& key) {
    return mInterface ? mInterface->GetCustomSwitch(key) : std::string{};
}

std::string CoreManager::GetPrjid() {
    return mInterface ? mInterface->GetPrjid() : std::string{};
}

void CoreManager::OpenPrivacyPolicy() {
    if (mInterface)
        mInterface->OpenPrivacyPolicy();
}

void CoreManager::OpenUserAgreementByWeb() {
    if (mInterface)
        mInterface->OpenUserAgreementByWeb();
}

void CoreManager::ShowYXDebugDialog() {
    if (mInterface)
        mInterface->ShowYXDebugDialog();
}

int CoreManager::GetAuthSwith() {
    return mInterface ? mInterface->GetAuthSwith() : int{};
}

void CoreManager::CancleNotification(int id) {
    if (mInterface)
        mInterface->CancleNotification(id);
}

void CoreManager::CloseAccount() {
    if (mInterface)
        mInterface->CloseAccount();
}

void CoreManager::GameHolidays() {
    if (mInterface)
        mInterface->GameHolidays();
}

void CoreManager::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, int accountType) {
    if (mInterface)
        mInterface->gameSystemBind(loginId, accountId, verifyCode, accountHead, accountName,
                                   accountType);
}

void CoreManager::gameSystemLogin(const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold,
                                  int accountType, const android::JavaMap& itemList,
                                  const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead) {
    if (mInterface)
        mInterface->gameSystemLogin(pwd, email, userName, lv, level, gold, accountType, itemList,
                                    wxId, wxName, wxHead);
}

void CoreManager::gameSystemLogin(const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold,
                                  int accountType, const std::string& itemList,
                                  const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead, bool force) {
    if (mInterface)
        mInterface->gameSystemLogin(pwd, email, userName, lv, level, gold, accountType, itemList,
                                    wxId, wxName, wxHead, force);
}

void CoreManager::gameSystemQuery(const std::string& loginId, const std::string& pwd,
                                  const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType,
                                  const android::JavaMap& itemList, const std::string& wxId,
                                  const std::string& wxName, const std::string& wxHead) {
    if (mInterface)
        mInterface->gameSystemQuery(loginId, pwd, email, userName, lv, level, gold, accountType,
                                    itemList, wxId, wxName, wxHead);
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const android::JavaMap& itemList, const std::string& goldLog,
                                   const std::string& toolLog) {
    if (mInterface)
        mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const std::string& itemList, const std::string& goldLog,
                                   const std::string& toolLog) {
    if (mInterface)
        mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

std::string CoreManager::GetAndroidId() {
    return mInterface ? mInterface->GetAndroidId() : std::string{};
}

std::string CoreManager::GetAppid() {
    return mInterface ? mInterface->GetAppid() : std::string{};
}

std::string CoreManager::GetAppkey() {
    return mInterface ? mInterface->GetAppkey() : std::string{};
}

std::string CoreManager::GetAppName() {
    return mInterface ? mInterface->GetAppName() : std::string{};
}

std::string CoreManager::getAssetsFileData(const std::string& fileName) {
    return mInterface ? mInterface->getAssetsFileData(fileName) : std::string{};
}

bool CoreManager::GetAuditSwitch() {
    return mInterface ? mInterface->GetAuditSwitch() : bool{};
}

void CoreManager::GetBlackConfig(const std::string& userId) {
    if (mInterface)
        mInterface->GetBlackConfig(userId);
}

std::string CoreManager::GetBuyChannel() {
    return mInterface ? mInterface->GetBuyChannel() : std::string{};
}

std::string CoreManager::GetBuyUserId() {
    return mInterface ? mInterface->GetBuyUserId() : std::string{};
}

std::string CoreManager::getConfigOstraneValue(const std::string& key) {
    return mInterface ? mInterface->getConfigOstraneValue(key) : std::string{};
}

std::string CoreManager::GetConfigValue(const std::string& key) {
    return mInterface ? mInterface->GetConfigValue(key) : std::string{};
}

std::string CoreManager::GetHxid() {
    return mInterface ? mInterface->GetHxid() : std::string{};
}

std::string CoreManager::GetImei() {
    return mInterface ? mInterface->GetImei() : std::string{};
}

std::string CoreManager::GetImsi() {
    return mInterface ? mInterface->GetImsi() : std::string{};
}

bool CoreManager::GetIsHarmonyOs() {
    return mInterface ? mInterface->GetIsHarmonyOs() : bool{};
}

std::string CoreManager::GetLsn() {
    return mInterface ? mInterface->GetLsn() : std::string{};
}

void CoreManager::GetMailConfig(const std::string& userId) {
    if (mInterface)
        mInterface->GetMailConfig(userId);
}

int CoreManager::GetNetState() {
    return mInterface ? mInterface->GetNetState() : int{};
}

std::string CoreManager::GetOaid() {
    return mInterface ? mInterface->GetOaid() : std::string{};
}

std::string CoreManager::getOpenGLVersion() {
    return mInterface ? mInterface->getOpenGLVersion() : std::string{};
}

std::string CoreManager::GetPackageName() {
    return mInterface ? mInterface->GetPackageName() : std::string{};
}

int CoreManager::getQuestionResState() {
    return mInterface ? mInterface->getQuestionResState() : int{};
}

void CoreManager::getQuestionWinConfig() {
    if (mInterface)
        mInterface->getQuestionWinConfig();
}

void CoreManager::getReportUserData(const std::string& openId) {
    if (mInterface)
        mInterface->getReportUserData(openId);
}

int CoreManager::getSurveyResState() {
    return mInterface ? mInterface->getSurveyResState() : int{};
}

void CoreManager::getSurveyVerForNet() {
    if (mInterface)
        mInterface->getSurveyVerForNet();
}

void CoreManager::getSurveyWinConfig() {
    if (mInterface)
        mInterface->getSurveyWinConfig();
}

std::string CoreManager::GetUuid() {
    return mInterface ? mInterface->GetUuid() : std::string{};
}

void CoreManager::getVerForNet() {
    if (mInterface)
        mInterface->getVerForNet();
}

std::string CoreManager::GetVerName() {
    return mInterface ? mInterface->GetVerName() : std::string{};
}

bool CoreManager::GrantedPermission(const std::string& per) {
    return mInterface ? mInterface->GrantedPermission(per) : bool{};
}

bool CoreManager::IdentityCardVerification(const std::string& cardId) {
    return mInterface ? mInterface->IdentityCardVerification(cardId) : bool{};
}

bool CoreManager::IsExistModule(const std::string& moduleName) {
    return mInterface ? mInterface->IsExistModule(moduleName) : bool{};
}

void CoreManager::NotifyNotification(int id, const std::string& body, std::int64_t fireDate,
                                     int unitInterval, const android::JavaMap& userinfo) {
    if (mInterface)
        mInterface->NotifyNotification(id, body, fireDate, unitInterval, userinfo);
}

void CoreManager::OpenActivityNotice() {
    if (mInterface)
        mInterface->OpenActivityNotice();
}

void CoreManager::OpenActivityPage() {
    if (mInterface)
        mInterface->OpenActivityPage();
}

void CoreManager::OpenActivityWeb(const std::string& url, const std::string& title) {
    if (mInterface)
        mInterface->OpenActivityWeb(url, title);
}

void CoreManager::OpenClientCenter(const std::string& title, const std::string& loginId) {
    if (mInterface)
        mInterface->OpenClientCenter(title, loginId);
}

void CoreManager::OpenDB() {
    if (mInterface)
        mInterface->OpenDB();
}

int CoreManager::openDeepLink(const std::string& openUrl) {
    return mInterface ? mInterface->openDeepLink(openUrl) : int{};
}

void CoreManager::OpenDialogWeb(const std::string& url, const std::string& title) {
    if (mInterface)
        mInterface->OpenDialogWeb(url, title);
}

void CoreManager::OpenFeedback() {
    if (mInterface)
        mInterface->OpenFeedback();
}

void CoreManager::OpenFeedback(const std::string& loginId) {
    if (mInterface)
        mInterface->OpenFeedback(loginId);
}

void CoreManager::OpenInnerUrl(const std::string& url) {
    if (mInterface)
        mInterface->OpenInnerUrl(url);
}

void CoreManager::OpenMarketPlus(const std::string& url, const std::string& param) {
    if (mInterface)
        mInterface->OpenMarketPlus(url, param);
}

bool CoreManager::OpenNotificationSettings() {
    return mInterface ? mInterface->OpenNotificationSettings() : bool{};
}

void CoreManager::openQuestionH5(const std::string& winId) {
    if (mInterface)
        mInterface->openQuestionH5(winId);
}

void CoreManager::OpenRank() {
    if (mInterface)
        mInterface->OpenRank();
}

void CoreManager::openSurveyH5(const std::string& winId) {
    if (mInterface)
        mInterface->openSurveyH5(winId);
}

void CoreManager::OpenUrl(const std::string& url) {
    if (mInterface)
        mInterface->OpenUrl(url);
}

void CoreManager::OpenUserAgreement() {
    if (mInterface)
        mInterface->OpenUserAgreement();
}

void CoreManager::OpenUserAgreementNoCompany() {
    if (mInterface)
        mInterface->OpenUserAgreementNoCompany();
}

void CoreManager::OpenWebGLGame(const std::string& url) {
    if (mInterface)
        mInterface->OpenWebGLGame(url);
}

int CoreManager::openZfbDp() {
    return mInterface ? mInterface->openZfbDp() : int{};
}

void CoreManager::PullLaunchAppList(const std::string& url) {
    if (mInterface)
        mInterface->PullLaunchAppList(url);
}

void CoreManager::ReportAbTestAction(const std::string& action) {
    if (mInterface)
        mInterface->ReportAbTestAction(action);
}

void CoreManager::reportUserData(const std::string& openId, const std::string& json) {
    if (mInterface)
        mInterface->reportUserData(openId, json);
}

void CoreManager::SetLoginId(const std::string& accountId) {
    if (mInterface)
        mInterface->SetLoginId(accountId);
}

void CoreManager::SetAuthForceClose(bool isForce) {
    if (mInterface)
        mInterface->SetAuthForceClose(isForce);
}

void CoreManager::SetGameName(const std::string& gameName) {
    if (mInterface)
        mInterface->SetGameName(gameName);
}

void CoreManager::setGameSystemUrl(const std::string& url, const std::string& version) {
    if (mInterface)
        mInterface->setGameSystemUrl(url, version);
}

void CoreManager::setIsShowLog(bool flag) {
    if (mInterface)
        mInterface->setIsShowLog(flag);
}

void CoreManager::SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                                 int leftCoins) {
    if (mInterface)
        mInterface->SumbitRankData(userId, level, score, usedCoins, leftCoins);
}

std::string CoreManager::wordFilter(const std::string& sentence) {
    return mInterface ? mInterface->wordFilter(sentence) : std::string{};
}

void CoreManager::wordFilterUpdate() {
    if (mInterface)
        mInterface->wordFilterUpdate();
}

}  // namespace Zg
