#pragma once
// The Social service as a platform answers it. Off the device every request
// does nothing and answers false, 0 or empty text; the Android class overrides
// each with its Java call.

#include <cstdint>
#include <string>

#include "android/JavaValue.h"
#include "sdkbridge/platform/PlatformBase.h"

namespace Zg {

class SocialBase : public PlatformBase {
  public:
    virtual void GetUserInfo(int /*type*/) {}
    virtual void Login(int /*type*/) {}
    virtual void OpenWxCustomer(const std::string& /*companyId*/,
                                const std::string& /*costumerUrl*/) {}
    virtual void Share(const android::JavaMap& /*attributes*/) {}
};

}  // namespace Zg
