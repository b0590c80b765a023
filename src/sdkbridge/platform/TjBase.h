#pragma once
// The Tj service as a platform answers it. Off the device every request
// does nothing and answers false, 0 or empty text; the Android class overrides
// each with its Java call.

#include <cstdint>
#include <string>

#include "android/JavaValue.h"
#include "sdkbridge/platform/PlatformBase.h"

namespace Zg {

class TjBase : public PlatformBase {
  public:
    virtual void FinishLevel(const std::string& /*level*/, const std::string& /*score*/) {}
    virtual void StartLevel(const std::string& /*level*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/, const std::string& /*label*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/,
                               const android::JavaMap& /*attributes*/) {}
    virtual void FailLevel(const std::string& /*level*/, const std::string& /*score*/) {}
    virtual void onPageEnd(const std::string& /*sid*/) {}
    virtual void onPageStart(const std::string& /*sid*/) {}
    virtual void SetTjParameter(const std::string& /*json*/) {}
    virtual void SetTjArtifact(const std::string& /*json*/) {}
    virtual void TJEventValue(const std::string& /*eventId*/,
                              const android::JavaMap& /*attributes*/, int /*duration*/) {}
};

}  // namespace Zg
