#pragma once
// The bridge's general service: the channel and project ids, the SDK's remote
// switches, its legal pages and debug dialog, and the SDK's further services
// as thin forwards. Replies arrive as strings on the object "CoreManager";
// a reply that names nothing waiting changes nothing.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "android/JavaValue.h"
#include "sdkbridge/CoreRecords.h"
#include "sdkbridge/Extend/ManagerSingleton.h"
#include "sdkbridge/platform/CoreBase.h"

namespace Zg {

class CoreManager : public Extend::ManagerSingleton<CoreManager, CoreBase> {
  public:
    static constexpr const char* kObjectName = "CoreManager";
    using BoolCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(const std::string&)>;
    using ResultCallback = std::function<void(bool, const std::string&)>;
    using CallbackQueues = std::map<std::string, std::deque<ResultCallback>, std::less<>>;

    void init() override;

    // --- what the publisher layer asks
    // The scene's name, handed to the SDK (which asks for it).
    void GetSceneNameCallBack();
    // The SDK's update record ("getUpdateInfo"); defaults for an empty or broken text.
    UpdateInfo GetUpdateInfo();
    // The SDK's launch options as a map; empty for a text shorter than 5 characters.
    std::map<std::string, std::string> GetLaunchOption();
    // The inner text of `key` under this channel's element of the app asset
    // "GameConfig.xml"; "" when the file, the channel or the key is missing.
    std::string getGameConfigXmlByKey(const std::string& key);

    // --- requests that wait for a reply (one callback each, replaced by the next)
    void InitGameConfig(int version, BoolCallback callback = {});
    void RequestPermission(const std::string& per,
                           std::function<void(bool, const Permission&)> callback = {});
    void GetLocationInfo(std::function<void(bool, const LocationInfo&)> callback = {});
    void OpenQuestionnaire(const std::string& url, BoolCallback callback = {});
    void AuthCertify(const std::string& name, const std::string& cardId,
                     std::function<void(int, const std::string&, int)> callback = {});
    void SetApkUpdateCallBack(std::function<void(const UpdateInfo&)> callback);
    void SetPushConfigCallBack(std::function<void(const PushConfig&)> callback);
    void SetNavigateCallBacks(ResultCallback onNavigate, TextCallback onComplete);
    void SetDataCallBack(TextCallback callback);
    void SetGameClubCallBack(TextCallback callback);
    void SetFeedbackCallBack(TextCallback callback);
    void SetMsgSecCheckCallBack(
        std::function<void(const std::string&, const std::string&)> callback);
    // Requests whose replies come back per action, oldest first.
    void SetQuestionCallBack(const std::string& action, ResultCallback callback);
    void SetSurveyCallBack(const std::string& action, ResultCallback callback);
    void SetReportUserDataCallback(const std::string& action, ResultCallback callback);

    // --- forwards to the SDK
    std::string GetChannel();
    std::string GetCustomSwitch(const std::string& key);
    std::string GetPrjid();
    void OpenPrivacyPolicy();
    void OpenUserAgreementByWeb();
    void ShowYXDebugDialog();
    int GetAuthSwith();
    void CancleNotification(int id);
    void CloseAccount();
    void GameHolidays();
    void gameSystemBind(const std::string& loginId, const std::string& accountId,
                        const std::string& verifyCode, const std::string& accountHead,
                        const std::string& accountName, int accountType);
    void gameSystemLogin(const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const android::JavaMap& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead);
    void gameSystemLogin(const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const std::string& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead, bool force);
    void gameSystemQuery(const std::string& loginId, const std::string& pwd,
                         const std::string& email, const std::string& userName, int lv, int level,
                         int gold, int accountType, const android::JavaMap& itemList,
                         const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead);
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const android::JavaMap& itemList, const std::string& goldLog,
                          const std::string& toolLog);
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const std::string& itemList, const std::string& goldLog,
                          const std::string& toolLog);
    std::string GetAndroidId();
    std::string GetAppid();
    std::string GetAppkey();
    std::string GetAppName();
    std::string getAssetsFileData(const std::string& fileName);
    bool GetAuditSwitch();
    void GetBlackConfig(const std::string& userId);
    std::string GetBuyChannel();
    std::string GetBuyUserId();
    std::string getConfigOstraneValue(const std::string& key);
    std::string GetConfigValue(const std::string& key);
    std::string GetHxid();
    std::string GetImei();
    std::string GetImsi();
    bool GetIsHarmonyOs();
    std::string GetLsn();
    void GetMailConfig(const std::string& userId);
    int GetNetState();
    std::string GetOaid();
    std::string getOpenGLVersion();
    std::string GetPackageName();
    int getQuestionResState();
    void getQuestionWinConfig();
    void getReportUserData(const std::string& openId);
    int getSurveyResState();
    void getSurveyVerForNet();
    void getSurveyWinConfig();
    std::string GetUuid();
    void getVerForNet();
    std::string GetVerName();
    bool GrantedPermission(const std::string& per);
    bool IdentityCardVerification(const std::string& cardId);
    bool IsExistModule(const std::string& moduleName);
    void NotifyNotification(int id, const std::string& body, std::int64_t fireDate,
                            int unitInterval, const android::JavaMap& userinfo);
    void OpenActivityNotice();
    void OpenActivityPage();
    void OpenActivityWeb(const std::string& url, const std::string& title);
    void OpenClientCenter(const std::string& title, const std::string& loginId);
    void OpenDB();
    int openDeepLink(const std::string& openUrl);
    void OpenDialogWeb(const std::string& url, const std::string& title);
    void OpenFeedback();
    void OpenFeedback(const std::string& loginId);
    void OpenInnerUrl(const std::string& url);
    void OpenMarketPlus(const std::string& url, const std::string& param);
    bool OpenNotificationSettings();
    void openQuestionH5(const std::string& winId);
    void OpenRank();
    void openSurveyH5(const std::string& winId);
    void OpenUrl(const std::string& url);
    void OpenUserAgreement();
    void OpenUserAgreementNoCompany();
    void OpenWebGLGame(const std::string& url);
    int openZfbDp();
    void PullLaunchAppList(const std::string& url);
    void ReportAbTestAction(const std::string& action);
    void reportUserData(const std::string& openId, const std::string& json);
    void SetLoginId(const std::string& accountId);
    void SetAuthForceClose(bool isForce);
    void SetGameName(const std::string& gameName);
    void setGameSystemUrl(const std::string& url, const std::string& version);
    void setIsShowLog(bool flag);
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                        int leftCoins);
    std::string wordFilter(const std::string& sentence);
    void wordFilterUpdate();

    // The SDK's replies; only the methods of the table below are taken.
    bool OnMessage(std::string_view method, const std::string& argument) override;

  private:
    static void Enqueue(CallbackQueues& queues, const std::string& action, ResultCallback callback);
    // The oldest callback of `action`, taken off its queue; empty when none waits.
    static ResultCallback TakeOldest(CallbackQueues& queues, std::string_view action);

    void GetGameConfigCallBack(const std::string& text);
    void GetQuestionDataCallBack(const std::string& text);
    void GetSurveyDataCallBack(const std::string& text);
    void ReportUserDataCallBack(const std::string& text);
    void ApkUpdateCallBack(const std::string& text);
    void PushConfigCallBack(const std::string& text);
    void NavigateToMiniProgramCallBack(const std::string& text);
    void DataCallBack(const std::string& text);
    void AuthCertifyCallBack(const std::string& text);
    void GameClubCallBack(const std::string& text);
    void FeedbackCallBack(const std::string& text);
    void MsgSecCheckCallBack(const std::string& text);
    void RequestPermissionsCallBack(const std::string& text);
    void LocationCallBack(const std::string& text);
    void QuestionnaireCallBack(const std::string& text);
    void QueuedPageReply(CallbackQueues& queues, std::string_view method, const std::string& text);

    std::function<void(const UpdateInfo&)> apkUpdateCallback;
    std::function<void(const PushConfig&)> pushConfigCallBack;
    ResultCallback navigateCallFun;
    TextCallback navigateCompleteFun;
    TextCallback dataCallFun;
    std::function<void(int, const std::string&, int)> authCertifyCallBack;
    TextCallback gameClubCallBack;
    TextCallback feedbackCallBack;
    std::function<void(const std::string&, const std::string&)> msgSecCheckCallBack;
    std::function<void(bool, const Permission&)> requestPermissionCallBack;
    std::function<void(bool, const LocationInfo&)> _locCallBack;
    BoolCallback _surveyCallback;
    BoolCallback getGameConfigCallFun;
    CallbackQueues dicQuestionFunc;
    CallbackQueues dicSurveyFunc;
    CallbackQueues reportUserDataCallback;
};

}  // namespace Zg
