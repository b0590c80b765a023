#pragma once
// The Core service on Android: each request is a static call of the SDK's
// Java bridge class.

#include "sdkbridge/platform/CoreBase.h"

namespace Zg {

class CoreAndroid : public CoreBase {
  public:
    std::string GetChannel() override;
    std::string GetCustomSwitch(const std::string& key) override;
    std::string GetPrjid() override;
    void OpenPrivacyPolicy() override;
    void OpenUserAgreementByWeb() override;
    void GetSceneNameCallBack(const std::string& name) override;
    void ShowYXDebugDialog() override;
    int GetAuthSwith() override;
    void CancleNotification(int id) override;
    void AuthCertify(const std::string& name, const std::string& cardId) override;
    void CloseAccount() override;
    void GameHolidays() override;
    void gameSystemBind(const std::string& loginId, const std::string& accountId,
                        const std::string& verifyCode, const std::string& accountHead,
                        const std::string& accountName, int accountType) override;
    void gameSystemLogin(const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const android::JavaMap& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead) override;
    void gameSystemLogin(const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const std::string& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead, bool force) override;
    void gameSystemQuery(const std::string& loginId, const std::string& pwd,
                         const std::string& email, const std::string& userName, int lv, int level,
                         int gold, int accountType, const android::JavaMap& itemList,
                         const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead) override;
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const android::JavaMap& itemList, const std::string& goldLog,
                          const std::string& toolLog) override;
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const std::string& itemList, const std::string& goldLog,
                          const std::string& toolLog) override;
    std::string GetAndroidId() override;
    std::string GetAppid() override;
    std::string GetAppkey() override;
    std::string GetAppName() override;
    std::string getAssetsFileData(const std::string& fileName) override;
    bool GetAuditSwitch() override;
    void GetBlackConfig(const std::string& userId) override;
    std::string GetBuyChannel() override;
    std::string GetBuyUserId() override;
    std::string getConfigOstraneValue(const std::string& key) override;
    std::string GetConfigValue(const std::string& key) override;
    std::string GetHxid() override;
    std::string GetImei() override;
    std::string GetImsi() override;
    bool GetIsHarmonyOs() override;
    std::string GetLaunchOption() override;
    void GetLocationInfo() override;
    std::string GetLsn() override;
    void GetMailConfig(const std::string& userId) override;
    int GetNetState() override;
    std::string GetOaid() override;
    std::string getOpenGLVersion() override;
    std::string GetPackageName() override;
    int getQuestionResState() override;
    void getQuestionWinConfig() override;
    void getReportUserData(const std::string& openId) override;
    int getSurveyResState() override;
    void getSurveyVerForNet() override;
    void getSurveyWinConfig() override;
    std::string GetUpdateInfo() override;
    std::string GetUuid() override;
    void getVerForNet() override;
    std::string GetVerName() override;
    bool GrantedPermission(const std::string& per) override;
    bool IdentityCardVerification(const std::string& cardId) override;
    void InitGameConfig(int version) override;
    bool IsExistModule(const std::string& moduleName) override;
    void NotifyNotification(int id, const std::string& body, std::int64_t fireDate,
                            int unitInterval, const android::JavaMap& userinfo) override;
    void OpenActivityNotice() override;
    void OpenActivityPage() override;
    void OpenActivityWeb(const std::string& url, const std::string& title) override;
    void OpenClientCenter(const std::string& title, const std::string& loginId) override;
    void OpenDB() override;
    int openDeepLink(const std::string& openUrl) override;
    void OpenDialogWeb(const std::string& url, const std::string& title) override;
    void OpenFeedback() override;
    void OpenFeedback(const std::string& loginId) override;
    void OpenInnerUrl(const std::string& url) override;
    void OpenMarketPlus(const std::string& url, const std::string& param) override;
    bool OpenNotificationSettings() override;
    void openQuestionH5(const std::string& winId) override;
    void OpenQuestionnaire(const std::string& url) override;
    void OpenRank() override;
    void openSurveyH5(const std::string& winId) override;
    void OpenUrl(const std::string& url) override;
    void OpenUserAgreement() override;
    void OpenUserAgreementNoCompany() override;
    void OpenWebGLGame(const std::string& url) override;
    int openZfbDp() override;
    void PullLaunchAppList(const std::string& url) override;
    void ReportAbTestAction(const std::string& action) override;
    void reportUserData(const std::string& openId, const std::string& json) override;
    void RequestPermission(const std::string& per) override;
    void SetLoginId(const std::string& accountId) override;
    void SetAuthForceClose(bool isForce) override;
    void SetGameName(const std::string& gameName) override;
    void setGameSystemUrl(const std::string& url, const std::string& version) override;
    void setIsShowLog(bool flag) override;
    void setNodeInfo(const std::string& nodeInfo) override;
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                        int leftCoins) override;
    std::string wordFilter(const std::string& sentence) override;
    void wordFilterUpdate() override;
};

}  // namespace Zg
