#pragma once
// The publisher's door to the native SDK bridge: each call forwards to a
// bridge manager and returns what it returns (empty when the manager is gone
// because the app is quitting).

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Kz {

class Platform {
  public:
    Platform() = delete;

    static std::string GetChannel();
    static std::string GetPrjid();
    static std::string GetProjectId() { return GetPrjid(); }
    static std::string GetPackageName();
    static std::string GetImei();
    static std::string GetAppId();
    static std::string GetAppName();
    static std::string GetAppkey();
    static std::string GetLsn();
    static void OpenPrivacyPolicy();
    static void OpenUserAgreementByWeb();
    static void OpenURL(const std::string& url);
    static bool IsSupportExit();
    static void OpenExitGame();
    static void OpenMoreGame();
    static void ApplicationExit();
    static void ShowToast(const std::string& msg);
    // Vibrates through the SDK, else with the device's plain vibration.
    static void ShockPhone();
    static void ShockPhoneTime(std::int64_t time);
    // A remote parameter, asked once per key and cached trimmed; `defValue`
    // when it is blank.
    static std::string GetGameParamValue(const std::string& key, const std::string& defValue);
    static void GetGameConfigs(std::function<void(bool)> callback, int version);

    static bool IsGameParamsGot() { return isGameParamsGot_; }
    static const std::map<std::string, std::string>& GameConfigs() { return gameConfigs_; }
    // Forgets the run's parameters (tests).
    static void Reset();

  private:
    static void onGameParamFectched(bool result);

    static inline bool isGameParamsGot_ = false;
    static inline std::function<void(bool)> _cbGetGameParams;
    static inline std::map<std::string, std::string> gameConfigs_;
};

}  // namespace Kz
