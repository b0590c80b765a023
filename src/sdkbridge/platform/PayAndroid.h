#pragma once
// The Pay service on Android: each request is a static call of the SDK's
// Java bridge class.

#include "sdkbridge/platform/PayBase.h"

namespace Zg {

class PayAndroid : public PayBase {
  public:
    bool IsSupportExit() override;
    void OpenExitGame() override;
    void OpenMoreGame() override;
    bool IsMoreGameBtn() override;
    void OpenAppraise() override;
    void OpenMarket(const std::string& packageName) override;
};

}  // namespace Zg
