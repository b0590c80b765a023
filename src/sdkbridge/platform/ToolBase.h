#pragma once
// The Tool service as a platform answers it. Off the device every request
// does nothing and answers false, 0 or empty text; the Android class overrides
// each with its Java call.

#include <cstdint>
#include <functional>
#include <string>

#include "android/JavaValue.h"
#include "engine/routine/Routine.h"
#include "sdkbridge/platform/PlatformBase.h"

namespace Zg {

class ToolBase : public PlatformBase {
  public:
    virtual void ApplicationExit() {}
    virtual void SetKeyEnable() {}
    virtual void ShockPhone() {}
    virtual void ShockPhoneTime(std::int64_t /*millseconds*/) {}
    virtual void ShowToast(const std::string& /*str*/) {}
    virtual engine::Routine Request(const std::string& /*url*/,
                                    const std::string& /*requestParams*/,
                                    std::function<void(const std::string&)> /*onSuccess*/,
                                    std::function<void(const std::string&)> /*onError*/) {
        return {};
    }
    virtual std::string Md5(const std::string& /*str*/) { return {}; }
    virtual std::string HexUnicodeToStr(const std::string& /*strDecode*/) { return {}; }
    virtual std::string GenSign(const std::string& /*appKey*/, const android::JavaMap& /*dic*/) {
        return {};
    }
    virtual std::string DictionaryToJson(const android::JavaMap& /*dict*/) { return {}; }
};

}  // namespace Zg
