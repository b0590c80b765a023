#pragma once
// The Core service as a platform answers it. Off the device every request
// does nothing and answers false, 0 or empty text; the Android class overrides
// each with its Java call.

#include <cstdint>
#include <string>

#include "android/JavaValue.h"
#include "sdkbridge/platform/PlatformBase.h"

namespace Zg {

class CoreBase : public PlatformBase {
  public:
    virtual std::string GetChannel() { return {}; }
    virtual std::string GetCustomSwitch(const std::string& /*key*/) { return {}; }
    virtual std::string GetPrjid() { return {}; }
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void GetSceneNameCallBack(const std::string& /*name*/) {}
    virtual void ShowYXDebugDialog() {}
    virtual int GetAuthSwith() { return 0; }
    virtual void CancleNotification(int /*id*/) {}
    virtual void AuthCertify(const std::string& /*name*/, const std::string& /*cardId*/) {}
    virtual void CloseAccount() {}
    virtual void GameHolidays() {}
    virtual void gameSystemBind(const std::string& /*loginId*/, const std::string& /*accountId*/,
                                const std::string& /*verifyCode*/,
                                const std::string& /*accountHead*/,
                                const std::string& /*accountName*/, int /*accountType*/) {}
    virtual void gameSystemLogin(const std::string& /*pwd*/, const std::string& /*email*/,
                                 const std::string& /*userName*/, int /*lv*/, int /*level*/,
                                 int /*gold*/, int /*accountType*/,
                                 const android::JavaMap& /*itemList*/, const std::string& /*wxId*/,
                                 const std::string& /*wxName*/, const std::string& /*wxHead*/) {}
    virtual void gameSystemLogin(const std::string& /*pwd*/, const std::string& /*email*/,
                                 const std::string& /*userName*/, int /*lv*/, int /*level*/,
                                 int /*gold*/, int /*accountType*/, const std::string& /*itemList*/,
                                 const std::string& /*wxId*/, const std::string& /*wxName*/,
                                 const std::string& /*wxHead*/, bool /*force*/) {}
    virtual void gameSystemQuery(const std::string& /*loginId*/, const std::string& /*pwd*/,
                                 const std::string& /*email*/, const std::string& /*userName*/,
                                 int /*lv*/, int /*level*/, int /*gold*/, int /*accountType*/,
                                 const android::JavaMap& /*itemList*/, const std::string& /*wxId*/,
                                 const std::string& /*wxName*/, const std::string& /*wxHead*/) {}
    virtual void gameSystemReport(const std::string& /*loginId*/, int /*lv*/, int /*level*/,
                                  int /*gold*/, const android::JavaMap& /*itemList*/,
                                  const std::string& /*goldLog*/, const std::string& /*toolLog*/) {}
    virtual void gameSystemReport(const std::string& /*loginId*/, int /*lv*/, int /*level*/,
                                  int /*gold*/, const std::string& /*itemList*/,
                                  const std::string& /*goldLog*/, const std::string& /*toolLog*/) {}
    virtual std::string GetAndroidId() { return {}; }
    virtual std::string GetAppid() { return {}; }
    virtual std::string GetAppkey() { return {}; }
    virtual std::string GetAppName() { return {}; }
    virtual std::string getAssetsFileData(const std::string& /*fileName*/) { return {}; }
    virtual bool GetAuditSwitch() { return false; }
    virtual void GetBlackConfig(const std::string& /*userId*/) {}
    virtual std::string GetBuyChannel() { return {}; }
    virtual std::string GetBuyUserId() { return {}; }
    virtual std::string getConfigOstraneValue(const std::string& /*key*/) { return {}; }
    virtual std::string GetConfigValue(const std::string& /*key*/) { return {}; }
    virtual std::string GetHxid() { return {}; }
    virtual std::string GetImei() { return {}; }
    virtual std::string GetImsi() { return {}; }
    virtual bool GetIsHarmonyOs() { return false; }
    virtual std::string GetLaunchOption() { return {}; }
    virtual void GetLocationInfo() {}
    virtual std::string GetLsn() { return {}; }
    virtual void GetMailConfig(const std::string& /*userId*/) {}
    virtual int GetNetState() { return 0; }
    virtual std::string GetOaid() { return {}; }
    virtual std::string getOpenGLVersion() { return {}; }
    virtual std::string GetPackageName() { return {}; }
    virtual int getQuestionResState() { return 0; }
    virtual void getQuestionWinConfig() {}
    virtual void getReportUserData(const std::string& /*openId*/) {}
    virtual int getSurveyResState() { return 0; }
    virtual void getSurveyVerForNet() {}
    virtual void getSurveyWinConfig() {}
    virtual std::string GetUpdateInfo() { return {}; }
    virtual std::string GetUuid() { return {}; }
    virtual void getVerForNet() {}
    virtual std::string GetVerName() { return {}; }
    virtual bool GrantedPermission(const std::string& /*per*/) { return false; }
    virtual bool IdentityCardVerification(const std::string& /*cardId*/) { return false; }
    virtual void InitGameConfig(int /*version*/) {}
    virtual bool IsExistModule(const std::string& /*moduleName*/) { return false; }
    virtual void NotifyNotification(int /*id*/, const std::string& /*body*/,
                                    std::int64_t /*fireDate*/, int /*unitInterval*/,
                                    const android::JavaMap& /*userinfo*/) {}
    virtual void OpenActivityNotice() {}
    virtual void OpenActivityPage() {}
    virtual void OpenActivityWeb(const std::string& /*url*/, const std::string& /*title*/) {}
    virtual void OpenClientCenter(const std::string& /*title*/, const std::string& /*loginId*/) {}
    virtual void OpenDB() {}
    virtual int openDeepLink(const std::string& /*openUrl*/) { return 0; }
    virtual void OpenDialogWeb(const std::string& /*url*/, const std::string& /*title*/) {}
    virtual void OpenFeedback() {}
    virtual void OpenFeedback(const std::string& /*loginId*/) {}
    virtual void OpenInnerUrl(const std::string& /*url*/) {}
    virtual void OpenMarketPlus(const std::string& /*url*/, const std::string& /*param*/) {}
    virtual bool OpenNotificationSettings() { return false; }
    virtual void openQuestionH5(const std::string& /*winId*/) {}
    virtual void OpenQuestionnaire(const std::string& /*url*/) {}
    virtual void OpenRank() {}
    virtual void openSurveyH5(const std::string& /*winId*/) {}
    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual void OpenUserAgreement() {}
    virtual void OpenUserAgreementNoCompany() {}
    virtual void OpenWebGLGame(const std::string& /*url*/) {}
    virtual int openZfbDp() { return 0; }
    virtual void PullLaunchAppList(const std::string& /*url*/) {}
    virtual void ReportAbTestAction(const std::string& /*action*/) {}
    virtual void reportUserData(const std::string& /*openId*/, const std::string& /*json*/) {}
    virtual void RequestPermission(const std::string& /*per*/) {}
    virtual void SetLoginId(const std::string& /*accountId*/) {}
    virtual void SetAuthForceClose(bool /*isForce*/) {}
    virtual void SetGameName(const std::string& /*gameName*/) {}
    virtual void setGameSystemUrl(const std::string& /*url*/, const std::string& /*version*/) {}
    virtual void setIsShowLog(bool /*flag*/) {}
    virtual void setNodeInfo(const std::string& /*nodeInfo*/) {}
    virtual void SumbitRankData(const std::string& /*userId*/, int /*level*/, int /*score*/,
                                int /*usedCoins*/, int /*leftCoins*/) {}
    virtual std::string wordFilter(const std::string& /*sentence*/) { return {}; }
    virtual void wordFilterUpdate() {}
};

}  // namespace Zg
