#pragma once
// The AD service as a platform answers it. Off the device every request
// does nothing and answers false, 0 or empty text; the Android class overrides
// each with its Java call.

#include <cstdint>
#include <string>

#include "android/JavaValue.h"
#include "sdkbridge/platform/PlatformBase.h"

namespace Zg {

class ADBase : public PlatformBase {
  public:
    virtual void CloseAd(const std::string& /*adName*/) {}
    virtual bool IsAdReady(const std::string& /*adName*/) { return false; }
    virtual void OpenAd(const std::string& /*adName*/) {}
    virtual void CloseAutoPos(const std::string& /*pos*/) {}
    virtual void CloseMSGAD(const std::string& /*posName*/) {}
    virtual std::string GetAdPositionParam(const std::string& /*adName*/,
                                           const std::string& /*param*/) {
        return {};
    }
    virtual int GetBannerHeight(const std::string& /*pos*/) { return 0; }
    virtual bool GetHideAdFlag() { return false; }
    virtual std::string GetNativeData(const std::string& /*posName*/) { return {}; }
    virtual int GetVideoLimitOpenNum() { return 0; }
    virtual bool IsAdBeOpenInLevel(const std::string& /*adName*/, int /*level*/) { return false; }
    virtual bool IsAdTypeExist(const std::string& /*adName*/) { return false; }
    virtual void OpenAutoPos(const std::string& /*pos*/) {}
    virtual void SetHideAdFlag(bool /*isHide*/) {}
    virtual void ShowMsgAD(const std::string& /*posName*/, const std::string& /*rectInfo*/) {}
};

}  // namespace Zg
