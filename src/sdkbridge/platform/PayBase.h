#pragma once
// The Pay service as a platform answers it. Off the device every request
// does nothing and answers false, 0 or empty text; the Android class overrides
// each with its Java call.

#include <cstdint>
#include <string>

#include "android/JavaValue.h"
#include "sdkbridge/platform/PlatformBase.h"

namespace Zg {

class PayBase : public PlatformBase {
  public:
    virtual bool IsSupportExit() { return true; }
    virtual void OpenExitGame() {}
    virtual void OpenMoreGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenAppraise() {}
    virtual void OpenMarket(const std::string& /*packageName*/) {}
};

}  // namespace Zg
