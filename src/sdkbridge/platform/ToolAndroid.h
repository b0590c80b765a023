#pragma once
// The Tool service on Android: each request is a static call of the SDK's
// Java bridge class.

#include "sdkbridge/platform/ToolBase.h"

namespace Zg {

class ToolAndroid : public ToolBase {
  public:
    void ApplicationExit() override;
    void SetKeyEnable() override;
    void ShockPhone() override;
    void ShockPhoneTime(std::int64_t millseconds) override;
    void ShowToast(const std::string& str) override;
};

}  // namespace Zg
