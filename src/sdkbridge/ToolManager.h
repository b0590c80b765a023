#pragma once
// The bridge's device and app-shell service: quitting through the SDK,
// vibration and toasts.

#include <cstdint>
#include <functional>
#include <string>

#include "android/JavaValue.h"
#include "engine/routine/Routine.h"
#include "sdkbridge/Extend/ManagerSingleton.h"
#include "sdkbridge/platform/ToolBase.h"

namespace Zg {

class ToolManager : public Extend::ManagerSingleton<ToolManager, ToolBase> {
  public:
    static constexpr const char* kObjectName = "ToolManager";

    void init() override;

    void ApplicationExit();
    void SetKeyEnable();
    void ShockPhone();
    void ShockPhoneTime(std::int64_t millseconds);
    void ShowToast(const std::string& str);
    // The platform's web request routine, started on this manager.
    void HttpRequest(const std::string& url, const std::string& requestParams,
                     std::function<void(const std::string&)> onSuccess,
                     std::function<void(const std::string&)> onError);
    engine::Routine Request(const std::string& url, const std::string& requestParams,
                            std::function<void(const std::string&)> onSuccess,
                            std::function<void(const std::string&)> onError);
    std::string Md5(const std::string& str);
    std::string HexUnicodeToStr(const std::string& strDecode);
    std::string GenSign(const std::string& appKey, const android::JavaMap& dic);
    std::string DictionaryToJson(const android::JavaMap& dict);
    // Base64 of the text's UTF-8 bytes.
    static std::string Base64Encode(const std::string& plainText);
};

}  // namespace Zg
