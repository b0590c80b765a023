#pragma once
// The Social service on Android: each request is a static call of the SDK's
// Java bridge class.

#include "sdkbridge/platform/SocialBase.h"

namespace Zg {

class SocialAndroid : public SocialBase {
  public:
    void GetUserInfo(int type) override;
    void Login(int type) override;
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) override;
    void Share(const android::JavaMap& attributes) override;
};

}  // namespace Zg
